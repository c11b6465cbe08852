#pragma once

#include <optional>

#include "board/kit/float_range.h"
#include "content/effects/strike_effect.h"

namespace tilenook {

// A flight at a steady speed that aims beside its target and curves in.
class RocketEffect : public StrikeEffect {
 public:
  void Initialize() override;

  FloatRange speed{10, 10};  // world units a second
  FloatRange offsetDistace;
  FloatRange offsetAngle{0, 360};

 protected:
  Vec2 GetNewPosition(Vec2 destination) override;

 private:
  float flightSpeed = 0;
  Vec2 offset;
  std::optional<float> distance;  // to the target at the start, in lengths of the offset
};

}  // namespace tilenook
