#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace tilenook {

// Decodes a PNG a few rows at a time, so that a large picture is never in memory twice and its decoding can
// be spread over several frames. An interlaced file comes as one strip.
class PngStrips {
 public:
  PngStrips(std::string bytes, int width, int height);
  PngStrips(const PngStrips&) = delete;
  PngStrips& operator=(const PngStrips&) = delete;
  ~PngStrips();

  // Unless done, hands the next strip to `take` with the number of its top row.
  void TakeNext(const StripTaker& take);
  // Once every strip has been taken, or the file has turned out damaged or not of this size.
  bool IsDone() const { return !sound || top >= height; }
  bool IsSound() const { return sound; }

 private:
  class Reader;

  std::string bytes;
  std::unique_ptr<Reader> reader;
  Bitmap strip;
  int top = 0;
  int height;
  bool sound;
};

}  // namespace tilenook
