#pragma once

#include "content/mixes/i_chip_mix.h"

namespace tilenook {

// Two batteries: the whole board.
class NodeExplosionMix final : public IChipMix {
 private:
  Routine Destroying() override;
};

}  // namespace tilenook
