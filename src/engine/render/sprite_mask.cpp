/*
 * Draws the mask's shape, the sprite's picture or else a plain quad, over the rectangle that
 * LocalBounds reports.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/painter.h"

namespace tilenook {

void SpriteMask::Draw(Painter& painter) {
  if (sprite) {
    painter.Stretched(*sprite, LocalBounds());
  } else {
    painter.Quad(nullptr, LocalBounds(), {});
  }
}

Rect SpriteMask::LocalBounds() const { return sprite ? sprite->Bounds() : Rect::Around({}, size); }

}  // namespace tilenook
