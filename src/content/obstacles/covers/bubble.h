#pragma once

#include "content/obstacles/base/obstacle.h"

namespace tilenook {

// Wraps whatever chip is in its cell without holding it, and bursts with a plain chip or a power-up.
class Bubble final : public BlockObstacle, public IClickableBlock, public IPassableBlock {
 public:
  // Puts a new one into a cell, in place of any block.
  static void Blow(Slot& cell);
  // Tells the counters how many the board has.
  static void AnnounceTotal();

  int Hit(HitReason reason) override;

 private:
  bool IsHurtBy(const ISlotContent& /*matched*/) const override { return false; }
  void Shatter() override;
};

}  // namespace tilenook
