#pragma once

#include "board/kit/float_range.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tilenook {

// Turns and scales an ornament at random when it is created. A range of no width leaves its part alone.
class RandomTransform : public Component {
 public:
  FloatRange rotationZ;
  FloatRange scaleX;
  FloatRange scaleY;
  FloatRange scale;

 private:
  static float Draw(FloatRange range, float unchanged) {
    return range.Interval() > 0 ? Random::Cosmetic().Range(range.min, range.max) : unchanged;
  }

  void OnCreate() override {
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() + Draw(rotationZ, 0));
    const Vec2 stretched{Draw(scaleX, node.LocalScale().x), Draw(scaleY, node.LocalScale().y)};
    node.SetLocalScale(stretched * Draw(scale, 1));
  }
};

}  // namespace tilenook
