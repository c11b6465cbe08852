/*
 * Draws a sprite through the painter call for its mode, over the rectangle that LocalBounds
 * reports.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace tilenook {

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  switch (drawMode) {
    case SpriteDrawMode::Simple: painter.Stretched(*sprite, DrawnRect()); break;
    case SpriteDrawMode::Sliced: painter.Sliced(*sprite, DrawnRect(), 1 / kPixelsPerUnit); break;
    case SpriteDrawMode::Tiled: painter.Tiled(*sprite, DrawnRect(), 1 / kPixelsPerUnit); break;
  }
}

Rect SpriteRenderer::LocalBounds() const { return sprite ? DrawnRect() : Rect{}; }

Rect SpriteRenderer::DrawnRect() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite->Bounds();
  // A size of {4, 2} with a pivot of {0.5, 0} gives {-2, 0} to {2, 2}.
  return {-size * sprite->pivot, size - size * sprite->pivot};
}

}  // namespace tilenook
