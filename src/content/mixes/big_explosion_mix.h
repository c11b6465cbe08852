#pragma once

#include "board/field/item_color.h"
#include "content/mixes/i_chip_mix.h"

namespace tilenook {

// Two bombs: seven cells by seven.
class BigExplosionMix final : public IChipMix {
 public:
  void Prepare(IChip& first, IChip& second) override;

 private:
  Routine Destroying() override;

  ItemColor color = ItemColor::Unknown;
  int score = 0;
};

}  // namespace tilenook
