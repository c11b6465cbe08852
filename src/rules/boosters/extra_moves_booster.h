#pragma once

#include "rules/boosters/i_booster.h"

namespace tilenook {

// Sends moves, one by one, from the node tagged "BottomDeep" to the moves counter.
class ExtraMovesBooster final : public ISingleUseBooster {
 public:
  Routine Logic() override;

  int movesCount = 5;
  std::string effect;  // the template of a move's flight; without one the moves arrive unseen

 private:
  void SendMove();
  void Arrive();

  int underWay = 0;
};

}  // namespace tilenook
