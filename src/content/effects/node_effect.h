#pragma once

#include "board/kit/float_range.h"
#include "content/effects/strike_effect.h"

namespace tilenook {

// A flight that bows out to one side and takes a set time, however far it goes.
class NodeEffect : public StrikeEffect {
 public:
  void Initialize() override;

  FloatRange speed{1, 1};    // flights a second; the top is raised by 0.5
  FloatRange offsetDistace;  // how far it bows; the top is raised by 3.5
  FloatRange offsetAngle{0, 360};

 protected:
  Vec2 GetNewPosition(Vec2 destination) override;
  Routine Death() override;

 private:
  float flightSpeed = 0;
  Vec2 offset;
  float time = 1;  // the share that is left
};

}  // namespace tilenook
