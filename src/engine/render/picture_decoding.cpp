#include "engine/render/picture_decoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace tilenook {
namespace {

constexpr float kDetailSteps = 20;
constexpr uint32_t kAlphaBits = 0xff000000;

// Times alpha / 255, rounded: red and blue side by side, each in sixteen bits, then green.
uint32_t Premultiplied(uint32_t word) {
  const uint32_t alpha = word >> 24;
  uint32_t redBlue = (word & 0xff00ff) * alpha + 0x800080;
  redBlue = (redBlue + (redBlue >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
  uint32_t green = (word >> 8 & 0xff) * alpha + 0x80;
  green = (green + (green >> 8)) >> 8 & 0xff;
  return redBlue | green << 8 | alpha << 24;
}

}  // namespace

float ScreenDetail() {
  const float wanted = static_cast<float>(Screen::Height()) / (2 * Camera::kDefaultSize * kPixelsPerUnit);
  return std::min(1.0f, std::ceil(wanted * kDetailSteps) / kDetailSteps);
}

int Scaled(int size, float detail) { return std::max(1, RoundToInt(static_cast<float>(size) * detail)); }

// Four pixels at a time that are all opaque, as most of a page is, come out as they were, and all transparent
// as zeros. Others take the same steps each, with no branch to slow the loop.
bool Premultiply(Bitmap& bitmap) {
  std::vector<Pixel>& pixels = bitmap.pixels;
  uint32_t alphas = kAlphaBits;
  size_t i = 0;
  for (; i + 4 <= pixels.size(); i += 4) {
    std::array<uint32_t, 4> words{};
    std::memcpy(words.data(), &pixels[i], sizeof words);
    const uint32_t all = words[0] & words[1] & words[2] & words[3] & kAlphaBits;
    if (all == kAlphaBits) continue;
    alphas &= all;
    if (((words[0] | words[1] | words[2] | words[3]) & kAlphaBits) == 0) {
      words = {};
    } else {
      for (uint32_t& word : words) word = Premultiplied(word);
    }
    std::memcpy(&pixels[i], words.data(), sizeof words);
  }
  for (; i < pixels.size(); ++i) {
    uint32_t word = 0;
    std::memcpy(&word, &pixels[i], sizeof word);
    alphas &= word;
    word = Premultiplied(word);
    std::memcpy(&pixels[i], &word, sizeof word);
  }
  return (alphas & kAlphaBits) == kAlphaBits;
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
