#pragma once

#include "content/power_ups/power_up.h"

namespace tilenook {

// The bomb: it clears the eight cells around it.
class GrayBomb final : public PowerUp, public TapRuleExclusive {
 public:
  Routine Destroying() override;
};

}  // namespace tilenook
