#pragma once

#include <vector>

#include "board/field/item_color.h"
#include "content/mixes/i_chip_mix.h"

namespace tilenook {

// A drill with a drill or a bomb: lines in every direction.
class CrossExplosionMix final : public IChipMix {
 public:
  void Prepare(IChip& first, IChip& second) override;

  std::vector<Side> sides{Side::Top, Side::Right, Side::Bottom, Side::Left};
  int offset = 0;  // cells hit on either side of a line

 private:
  void OnCreateDestroyingEffect(IEffect& effect) override;
  Routine Destroying() override;

  ItemColor color = ItemColor::Unknown;
};

}  // namespace tilenook
