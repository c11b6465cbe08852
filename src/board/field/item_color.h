#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace tilenook {

enum class ItemColor {
  Red,
  Green,
  Blue,
  Yellow,
  Purple,
  Cyan,
  Unknown = 100,  // left open, or not coloured
  Uncolored,      // asks a plain chip for a random colour
  Universal,      // matches every colour
};

namespace ItemColorUtils {

using enum ItemColor;
inline constexpr std::array physiscalColors{Red, Green, Blue, Yellow, Purple, Cyan};
inline constexpr std::array allColors{Red, Green, Blue, Yellow, Purple, Cyan, Unknown, Uncolored, Universal};

constexpr bool IsPhysicalColor(ItemColor color) { return color >= Red && color < Unknown; }
constexpr bool IsUnknown(ItemColor color) { return color == Unknown; }
constexpr bool IsColored(ItemColor color) { return IsUnknown(color) || IsPhysicalColor(color); }
constexpr bool IsUniversalColor(ItemColor color) { return color == Universal; }
constexpr bool IsMatchableColor(ItemColor color) { return IsPhysicalColor(color) || color == Universal; }

constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
  return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || a == Universal || b == Universal);
}

// "Red", "Green" and so on.
std::string_view NameOf(ItemColor color);

}  // namespace ItemColorUtils

enum class Status;

namespace Utilities {

// The colour that a "destroy_tile_<colour>" statistic counts; Universal for any other.
ItemColor GetItemColorFromStatus(Status status);

}  // namespace Utilities

namespace RealColors {

// The display colour of a physical colour; white for the others.
Color Get(ItemColor color);

}  // namespace RealColors
}  // namespace tilenook
