/*
 * Wraps a texture as a sprite of its full size and works out the area it covers around its pivot.
 */
#include "engine/render/sprite.h"

namespace tilenook {

SpriteRef Sprite::FromTexture(TextureRef texture, std::string name) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->size = Vec2(texture->Width(), texture->Height());
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::Bounds() const {
  const Vec2 units = size / kPixelsPerUnit;
  // A sprite of 2 by 1 units with its pivot at (0.5, 0.5) reaches from (-1, -0.5) to (1, 0.5).
  return {-units * pivot, units - units * pivot};
}

}  // namespace tilenook
