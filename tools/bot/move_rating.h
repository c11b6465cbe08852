#pragma once

#include <optional>
#include <vector>

#include "board/kit/int2.h"

namespace tilenook {

// A tap on a cell, or a swipe from it to a neighbour.
struct BotMove {
  int2 cell;
  std::optional<int2> swipeTo;
  float worth = 0;
};

// Every move that the running level allows, with what it is worth to the goals. It looks one move ahead, and
// knows obstacles only by their traits, so a new one needs no change here.
std::vector<BotMove> RateMoves();

}  // namespace tilenook
