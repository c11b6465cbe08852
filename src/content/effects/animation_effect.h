#pragma once

#include "board/field/content_animator.h"
#include "content/effects/i_effect.h"

namespace tilenook {

// Plays its clip "Effect", and lasts as long as that does.
class AnimationEffect : public IEffect {
 public:
  static constexpr const char* clipName = "Effect";

  bool IsComplete() const override { return !animator->IsPlaying(); }

 protected:
  void Launch() override { animator->Play(clipName); }
};

}  // namespace tilenook
