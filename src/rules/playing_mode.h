#pragma once

namespace tilenook {

enum class PlayingMode {
  NA,
  Wait,  // for the player's move
  Matching,
  Gravity,
  Reaction,
  TargetChecking,
  Shuffle,
  ResourceChecking,
  Bonus,
  YouWin,
  YouLose,
  Booster,
  ChangingState,
};

}  // namespace tilenook
