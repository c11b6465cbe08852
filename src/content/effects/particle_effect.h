#pragma once

#include "content/effects/i_effect.h"

namespace tilenook {

// Plays the sound "Destroying" and every particle system under it, and lasts as long as they do.
class ParticleEffect : public IEffect {
 public:
  bool IsComplete() const override;

 protected:
  void Launch() override;
  // A wait for the clock, which costs a frame nothing until it is over.
  Wait UntilComplete() const override { return WaitUntilTime(deathTime); }

 private:
  double deathTime = 0;
};

}  // namespace tilenook
