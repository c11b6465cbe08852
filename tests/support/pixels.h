#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tilenook {

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

MATCHER_P3(IsAbout, r, g, b, "") {
  constexpr int kTolerance = 4;
  return std::abs(arg.r - r) <= kTolerance && std::abs(arg.g - g) <= kTolerance &&
         std::abs(arg.b - b) <= kTolerance;
}

// Pixels each unlike its neighbours, so that a strip out of place or a reduced copy made otherwise shows;
// none is less than half opaque.
inline Bitmap Noise(int width, int height, uint32_t seed = 1) {
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
             static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed | 0x80)};
  }
  return bitmap;
}

inline SpriteRef SpriteOf(Bitmap bitmap) {
  return Sprite::FromTexture(Texture::FromPixels(std::move(bitmap)));
}

// What the screen shows at a world point.
inline Pixel PixelAt(const Bitmap& shot, Vec2 world) {
  const Vec2 screen = Camera::Main().WorldToScreen(world);
  return shot.At(FloorToInt(screen.x), shot.height - 1 - FloorToInt(screen.y));
}

inline Pixel PixelAt(Vec2 world) { return PixelAt(Renderer::Capture(), world); }

}  // namespace tilenook
