/*
 * Gives a chip its colour, matches it with other simple chips, and adds to the score and the
 * statistics when it is destroyed. A chip described as uncoloured draws its colour by the
 * session's weights, which is where the help after failures takes effect.
 */
#include "content/chips/simple_chip.h"

#include "board/level/level_data.h"
#include "board/session/session_info.h"
#include "engine/core/random.h"
#include "progression/game_status.h"

namespace tilenook {

ItemColor SimpleChip::RandomColorValue(ItemColor customColor) {
  // From helper level 1 on, even a given colour gives way to the draw.
  if (customColor != ItemColor::Uncolored && LevelData::Instance().GetHelperLevel() < 1) return customColor;

  const SessionInfo& session = *SessionInfo::current;
  const auto tickets = [](float weight) { return static_cast<int>(weight * 10); };
  int total = 0;
  for (const auto& [described, weight] : session.colorWeight) total += tickets(weight);

  int draw = Random::Game().Range(0, total);
  auto weight = session.colorWeight.begin();
  for (const auto& [described, inPlay] : session.colorMask) {
    // A weight of 1 makes 10 tickets: among such colours a draw of 15 passes the first, leaves 5
    // and stops at the second. Both maps must share one order, as the iterator moves along with
    // the mask.
    if (draw <= tickets(weight->second)) return inPlay;
    draw -= tickets(weight++->second);
  }
  return customColor;
}

void SimpleChip::CountDestroyed(ItemColor tileColor) {
  // The enum value is the index, so the table must follow the order of ItemColor; at() throws
  // beyond its end.
  constexpr std::array kByColor{Status::destroy_tile_red,    Status::destroy_tile_green,
                                Status::destroy_tile_blue,   Status::destroy_tile_yellow,
                                Status::destroy_tile_purple, Status::destroy_tile_cyan};
  GameStatus::Instance().Add(Status::destroy_tile_any, 1);
  if (ItemColorUtils::IsPhysicalColor(tileColor)) {
    GameStatus::Instance().Add(kByColor.at(static_cast<size_t>(tileColor)), 1);
  }
}

void SimpleChip::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
  const ItemColor described = info["color"].color;
  Repaint(*this, described == ItemColor::Uncolored ? RandomColorValue() : described);
}

bool SimpleChip::CanMatch(const ISlotContent* content) const {
  return content && content->Is<SimpleChip>() && ItemColorUtils::IsMatchWith(color, content->GetColor());
}

Routine SimpleChip::Destroying() {
  SessionInfo::current->AddScorePoint(1);
  if (SessionInfo::Mode() != PlayingMode::Bonus) CountDestroyed(color);
  Perform("Destroying");
  // Makes the function a coroutine, since it has nothing to wait for.
  co_return;
}

}  // namespace tilenook
