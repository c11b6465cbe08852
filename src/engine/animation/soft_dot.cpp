/*
 * Paints the dot in code at the first call of SoftDot and hands out that same sprite from then on.
 */
#include "engine/animation/soft_dot.h"

namespace tilenook {
namespace {

constexpr int kSize = 64;

Bitmap PaintDot() {
  Bitmap bitmap(kSize, kSize);
  const Vec2 center((kSize - 1) / 2.0f);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Opaque up to a quarter of the radius of 31.5 pixels, clear from the rim outwards.
      const float alpha = 1 - glm::smoothstep(0.25f, 1.0f, glm::distance(Vec2(x, y), center) / center.x);
      bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(RoundToInt(alpha * 255))};
    }
  }
  return bitmap;
}

}  // namespace

const Sprite& SoftDot() {
  static const auto* dot = new SpriteRef(Sprite::FromTexture(Texture::FromPixels(PaintDot())));
  return **dot;
}

}  // namespace tilenook
