#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/png_strips.h"
#include "engine/render/shrink.h"

namespace tilenook {

// The share of each side that a picture which follows the screen is decoded at: enough for the screen's
// height, in steps, so that a small change of size decodes nothing again.
float ScreenDetail();
// A side of `size` pixels at that detail; never below one pixel.
int Scaled(int size, float detail);

// Multiplies the colours by their alpha. Returns whether every pixel was opaque.
bool Premultiply(Bitmap& bitmap);

// Premultiplies the strips of a PNG and brings them to the detail stored, for `take`, a few at a time.
class PictureDecoding {
 public:
  PictureDecoding(std::string bytes, int width, int height, float detail, StripTaker take);

  // Decodes strips until about `pixels` of the PNG are done, or all are. Returns what is left of `pixels`.
  int64_t Step(int64_t pixels);

  bool IsDone() const { return strips.IsDone(); }
  bool IsSound() const { return strips.IsSound(); }
  bool IsOpaque() const { return opaque; }

 private:
  PngStrips strips;
  int width;
  StripTaker take;
  std::optional<Shrinker> shrinker;
  bool opaque = true;
};

}  // namespace tilenook
