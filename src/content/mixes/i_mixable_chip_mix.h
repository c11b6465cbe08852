#pragma once

#include "content/mixes/i_chip_mix.h"

namespace tilenook {

// A battery with anything else: the battery decides what happens.
class IMixableChipMix final : public IChipMix {
 public:
  void Prepare(IChip& first, IChip& second) override;

 private:
  Routine Destroying() override;

  Routine logic;
};

}  // namespace tilenook
