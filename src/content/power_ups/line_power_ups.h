#pragma once

#include <string>
#include <vector>

#include "content/colored.h"
#include "content/power_ups/power_up.h"

namespace tilenook {

// A drill: it clears a line towards each of its sides.
class LinePowerUp : public PowerUp {
 public:
  std::vector<Side> sides;
  int offset = 0;  // cells hit on either side of a line

 protected:
  void OnCreateDestroyingEffect(IEffect& effect) override;
};

// The swap rule's drill, which goes off in a match of its colour.
class CrossBomb final : public Colored<LinePowerUp> {
 public:
  Routine Destroying() override;
};

// The tap rule's drill. Half of the copies that a battery makes of it point the other way.
class CrossGrayBomb final : public LinePowerUp, public IRandomBomb, public TapRuleExclusive {
 public:
  void Initialize() override;
  Routine Destroying() override;

  std::string randomizeChip;  // the template of `alternativeBomb`
};

}  // namespace tilenook
