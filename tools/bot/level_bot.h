#pragma once

#include "engine/core/random.h"

namespace tilenook {

class Driver;

// Both numbers are those of the moment when the goals were met or the level was lost, before any end bonus.
struct LevelResult {
  bool won = false;
  int movesLeft = 0;
  int score = 0;
};

// Plays the running level with the driver's finger, and without boosters.
class LevelBot {
 public:
  explicit LevelBot(Driver& driver);

  // Until the win has been paid or the loss page stands. Throws when the level hangs or takes no move.
  LevelResult Play();
  // The same, but only until the level is decided.
  LevelResult PlayMoves();
  // One move, while the board waits for it.
  void MakeMove();

 private:
  void WaitForTurn();

  Driver& driver;
  Random random;
};

}  // namespace tilenook
