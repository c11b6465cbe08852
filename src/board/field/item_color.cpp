/*
 * Translates item colours into names and display colours, and colour statistics back into item
 * colours, by position in parallel lists whose orders must agree.
 */
#include "board/field/item_color.h"

#include "engine/core/lists.h"
#include "progression/status.h"

namespace tilenook {

std::string_view ItemColorUtils::NameOf(ItemColor color) {
  constexpr std::array kNames{"Red",  "Green",   "Blue",      "Yellow",   "Purple",
                              "Cyan", "Unknown", "Uncolored", "Universal"};
  // The enum jumps from 5 to 100, so the name is found by place in allColors: Unknown has the
  // value 100 but the place 6.
  return kNames.at(IndexOf(allColors, color));
}

ItemColor Utilities::GetItemColorFromStatus(Status status) {
  // Relies on the statuses from red to cyan being consecutive and in enum order; the one two after
  // red gives index 2, Blue.
  const int index = static_cast<int>(status) - static_cast<int>(Status::destroy_tile_red);
  return InRange(ItemColorUtils::physiscalColors, index) ? static_cast<ItemColor>(index)
                                                         : ItemColor::Universal;
}

Color RealColors::Get(ItemColor color) {
  constexpr std::array<Color, 6> kColors{{{0.85f, 0.11f, 0},
                                          {0, 0.8f, 0},
                                          {0.04f, 0.41f, 0.99f},
                                          {1, 1, 0},
                                          {0.95f, 0.09f, 0.98f},
                                          {0.27f, 0.87f, 0.93f}}};
  const int index = static_cast<int>(color);
  return InRange(kColors, index) ? kColors[index] : Color::White();
}

}  // namespace tilenook
