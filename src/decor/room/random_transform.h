#pragma once

#include "board/kit/float_range.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tilenook {

// Scales an ornament at random when it is created. A range of no width leaves it alone.
class RandomTransform : public Component {
 public:
  FloatRange scale;

 private:
  void OnCreate() override {
    if (scale.Interval() <= 0) return;
    Node& node = GetNode();
    node.SetLocalScale(node.LocalScale() * Random::Cosmetic().Range(scale.min, scale.max));
  }
};

}  // namespace tilenook
