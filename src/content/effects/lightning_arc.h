#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tilenook {

// A flickering bolt to its node from where the flight that it belongs to began. Its core is white, and its
// glow has its colour.
class LightningArc final : public Drawable {
 public:
  LightningArc();
  void Draw(Painter& painter) override;

 private:
  void OnCreate() override;

  SpriteRef beam;
  uint64_t seed = 0;
  std::vector<Vec2> points;  // kept from frame to frame, so that drawing allocates nothing
};

}  // namespace tilenook
