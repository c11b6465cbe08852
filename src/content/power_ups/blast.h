#pragma once

#include <vector>

#include "board/field/i_chip.h"
#include "progression/status.h"

namespace tilenook {

// The hits of one explosion. It strikes a cell once, and a chip that covers several cells once.
class Blast {
 public:
  // What becomes of a block that buries part of a chip which has had its hit.
  enum class Burying { Spared, Hit };

  // Does nothing where there is no active cell.
  void Strike(int2 position, Burying burying);

 private:
  std::vector<int2> struck;
  std::vector<Ref<IChip>> largeChips;
};

// Lines that advance together from one cell, until each has left the active area.
struct LineRun {
  std::vector<Side> sides;
  int offset = 0;  // cells hit on either side of a line
  int firstStep = 1;
  float pushRadius = 3;
  float pushForce = 13;
  Blast::Burying onLine = Blast::Burying::Spared;
  Blast::Burying acrossLine = Blast::Burying::Spared;
};

Routine RunLines(int2 origin, LineRun run);
// Strikes the squares around a cell one after the other, from the inside out.
Routine RunRings(int2 center, int rings);

// Adds to a statistic, unless the end-of-level bonus has begun: that is not the player's doing.
void CountUnlessBonus(Status status, int amount = 1);

}  // namespace tilenook
