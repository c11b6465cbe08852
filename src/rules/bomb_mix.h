#pragma once

#include <string>

#include "board/kit/pair.h"

namespace tilenook {

// A row of a rule's table of power-up pairs. All three are template names.
struct BombMix {
  Pair<std::string> GetPair() const { return {firstBomb, secondBomb}; }

  std::string firstBomb;
  std::string secondBomb;
  std::string mix;
};

}  // namespace tilenook
