#pragma once

#include <limits>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tilenook {

// An invisible shape that cuts the drawables of its sorting group that have a mask interaction.
class SpriteMask : public Drawable {
 public:
  SpriteMask() { maskOnly = true; }

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;
  bool Reaches(int order) const { return order >= backSortingOrder && order <= frontSortingOrder; }

  SpriteRef sprite;  // The shape is where it is at least half opaque.
  Vec2 size{1, 1};   // Without a sprite, the shape is a centred rectangle of this size.
  // The sorting orders that it cuts, both included, in any layer.
  int backSortingOrder = std::numeric_limits<int>::min();
  int frontSortingOrder = std::numeric_limits<int>::max();
};

}  // namespace tilenook
