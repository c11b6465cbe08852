#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tilenook {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Shows a sprite in the world, with its pivot at the node's position.
class SpriteRenderer : public Drawable {
 public:
  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;

  SpriteRef sprite;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // In world units, when sliced or tiled.

 private:
  Rect DrawnRect() const;
};

}  // namespace tilenook
