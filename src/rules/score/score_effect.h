#pragma once

#include "content/effects/animation_effect.h"

namespace tilenook {

// The number that rises from the cells that a hit has scored on. Its digits are sprites, so that the dozens
// of a large explosion are drawn together with its particles.
class ScoreEffect final : public AnimationEffect {
 public:
  static void Build(Node& node);
  // Shows nothing for a score below 1. Without a reference the first template of this class is used.
  static void ShowScore(Vec2 position, int score, ItemColor color, float scale = 1,
                        const ScoreEffect* reference = nullptr);

 private:
  void SetScore(int score, Color tint);
};

}  // namespace tilenook
