#pragma once

#include "board/field/i_chip.h"
#include "content/colored.h"

namespace tilenook {

// The coloured tile that fills the board.
class SimpleChip : public Colored<IChip>,
                   public IDestroyable,
                   public IDefaultSlotContent,
                   public IShuffled,
                   public IMatchable {
 public:
  // A colour of the level by its weight. A custom colour stands, unless the player is being helped.
  static ItemColor RandomColorValue(ItemColor customColor = ItemColor::Uncolored);
  // Adds one chip of that colour to the statistics.
  static void CountDestroyed(ItemColor tileColor);

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void OnSetup(Slot& /*cell*/) override { Repaint(*this, RandomColorValue()); }
  bool CanMatch(const ISlotContent* content) const override;
  void PlayCantMatchAnim() { Perform("CantMatch"); }

  Routine Destroying() override;
  int DestroyReward() const override { return 1; }
};

}  // namespace tilenook
