#pragma once

#include <vector>

#include "board/kit/side.h"
#include "content/effects/particle_effect.h"

namespace tilenook {

// Sends one effector, such as a flying drill, along each line of a power-up.
class LineExplosionEffect final : public ParticleEffect {
 public:
  // The effector is built heading right.
  explicit LineExplosionEffect(Builder effector) : effector(std::move(effector)) {}

  void SetSides(const std::vector<Side>& sides) {
    for (const Side side : sides)
      GetNode().AddChild("Effector", effector).SetLocalRotation(Utils::ToAngle(side));
  }

 private:
  Builder effector;
};

}  // namespace tilenook
