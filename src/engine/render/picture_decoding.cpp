#include "engine/render/picture_decoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace tilenook {
namespace {

constexpr float kDetailSteps = 20;

}  // namespace

float ScreenDetail() {
  const float wanted = static_cast<float>(Screen::Height()) / (2 * Camera::kDefaultSize * kPixelsPerUnit);
  return std::min(1.0f, std::ceil(wanted * kDetailSteps) / kDetailSteps);
}

int Scaled(int size, float detail) { return std::max(1, RoundToInt(static_cast<float>(size) * detail)); }

// Every pixel takes the same steps, which leave an opaque one as it was: the loop has no branch to slow it.
bool Premultiply(Bitmap& bitmap) {
  uint32_t alphas = 255;
  for (Pixel& pixel : bitmap.pixels) {
    uint32_t word = 0;
    std::memcpy(&word, &pixel, sizeof word);
    const uint32_t alpha = word >> 24;
    alphas &= alpha;
    // Red and blue side by side, each in sixteen bits: times alpha / 255, rounded.
    uint32_t redBlue = (word & 0xff00ff) * alpha + 0x800080;
    redBlue = (redBlue + (redBlue >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
    uint32_t green = (word >> 8 & 0xff) * alpha + 0x80;
    green = (green + (green >> 8)) >> 8 & 0xff;
    word = redBlue | green << 8 | alpha << 24;
    std::memcpy(&pixel, &word, sizeof word);
  }
  return alphas == 255;
}

PictureDecoding::PictureDecoding(std::string bytes, int width, int height, float detail, StripTaker take)
    : strips(std::move(bytes), width, height), width(width), take(std::move(take)) {
  if (detail < 1) shrinker.emplace(width, height, Scaled(width, detail), Scaled(height, detail), this->take);
}

int64_t PictureDecoding::Step(int64_t pixels) {
  const StripTaker next = [&](int top, Bitmap& strip) {
    opaque &= Premultiply(strip);
    shrinker ? shrinker->Add(strip) : take(top, strip);
    pixels -= int64_t{width} * strip.height;
  };
  while (pixels > 0 && !strips.IsDone()) strips.TakeNext(next);
  return pixels;
}

}  // namespace tilenook
