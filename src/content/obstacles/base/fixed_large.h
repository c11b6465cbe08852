#pragma once

#include "board/field/content_interfaces.h"

namespace tilenook {

// A chip of several cells, a square by default, that never falls and that an explosion hits once.
struct FixedLarge : IMultiSlot, IAntiGravity {
  bool CanChangeLayer() const override { return true; }
  bool CountAsASlot() const override { return true; }
};

}  // namespace tilenook
