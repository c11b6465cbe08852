#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in main memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // Reads a PNG or JPG file's bytes; nothing when they are damaged.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpg() const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Takes a picture a strip of rows at a time, with the number of the strip's top row.
using StripTaker = std::function<void(int top, Bitmap& strip)>;

}  // namespace tilenook
