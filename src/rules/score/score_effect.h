#pragma once

#include <string>

#include "content/effects/animation_effect.h"

namespace tilenook {

class Text;

// The number that rises from the cells that a hit has scored on.
class ScoreEffect final : public AnimationEffect {
 public:
  static void Build(Node& node);
  // Shows nothing for a score below 1. Without a reference the first template of this class is used.
  static void ShowScore(Vec2 position, int score, ItemColor color, float scale = 1,
                        const ScoreEffect* reference = nullptr);

 private:
  Ref<Text> label;
};

}  // namespace tilenook
