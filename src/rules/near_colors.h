/*
 * Compares colours with those recorded for a cell's neighbours, and strikes from a list the ones
 * that a straight neighbour matches.
 */
#pragma once

#include "rules/level_rule.h"

namespace tilenook {

inline bool MatchesNear(ItemColor color, const LevelRule::NearColors& nears, Side side) {
  // Null where no colour is recorded on that side, which counts as no match.
  const ItemColor* near = nears.Find(side);
  return near && ItemColorUtils::IsMatchWith(color, *near);
}

// The colours that no straight neighbour has.
inline std::vector<ItemColor> ColorsUnlike(std::vector<ItemColor> colors,
                                           const LevelRule::NearColors& nears) {
  for (const Side side : Utils::straightSides) {
    std::erase_if(colors, [&](ItemColor color) { return MatchesNear(color, nears, side); });
  }
  return colors;
}

}  // namespace tilenook
