#pragma once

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
  SpriteRef beam;
  uint64_t seed;
};

}  // namespace tilenook
