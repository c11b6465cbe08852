#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace tilenook {

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  if (flipX || flipY) painter.SetTransform(GetNode().ToWorld() * Flip());
  switch (drawMode) {
    case SpriteDrawMode::Simple: painter.Stretched(*sprite, UnflippedRect()); break;
    case SpriteDrawMode::Sliced: painter.Sliced(*sprite, UnflippedRect(), 1 / kPixelsPerUnit); break;
    case SpriteDrawMode::Tiled: painter.Tiled(*sprite, UnflippedRect(), 1 / kPixelsPerUnit); break;
  }
}

Rect SpriteRenderer::LocalBounds() const { return sprite ? Flip().Bounds(UnflippedRect()) : Rect{}; }

Rect SpriteRenderer::UnflippedRect() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite->Bounds();
  return {-size * sprite->pivot, size - size * sprite->pivot};
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {}}; }

}  // namespace tilenook
