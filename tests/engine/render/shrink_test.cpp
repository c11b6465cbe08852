/*
 * Feeds pictures to Shrinker strip by strip and checks the strips it hands back, then checks
 * Halved on a whole picture. Shrunk is the bridge: it cuts the source into strips, gathers the
 * output through the callback and returns one bitmap, so the tests can compare single pixels with
 * means worked out by hand.
 */
#include "engine/render/shrink.h"

#include <gtest/gtest.h>

namespace tilenook {
namespace {

constexpr Pixel kFlat{200, 100, 50, 255};

// Shrinks in the strips of a decoder, and puts the strips that come out back together.
Bitmap Shrunk(const Bitmap& picture, int width, int height, int rowsAtATime) {
  Bitmap result(width, height);
  int nextTop = 0;
  Shrinker shrinker(picture.width, picture.height, width, height, [&](int top, Bitmap& strip) {
    // Strips must follow each other without gap or overlap, or the copy below would leave rows
    // unwritten or write them twice.
    EXPECT_EQ(top, nextTop);
    EXPECT_EQ(strip.width, width);
    std::ranges::copy(strip.pixels, result.pixels.begin() + static_cast<ptrdiff_t>(top) * width);
    nextTop = top + strip.height;
  });
  for (int top = 0; top < picture.height; top += rowsAtATime) {
    // The last strip may be shorter: 725 rows in strips of 32 make 22 full strips and one of 21.
    Bitmap strip(picture.width, std::min(rowsAtATime, picture.height - top));
    std::copy_n(picture.pixels.begin() + static_cast<ptrdiff_t>(top) * picture.width, strip.pixels.size(),
                strip.pixels.begin());
    shrinker.Add(strip);
  }
  EXPECT_EQ(nextTop, height);
  return result;
}

TEST(Shrinker, EveryRowComesOutOnceAndAFlatColourStaysFlat) {
  struct Case {
    int width, height, newWidth, newHeight, rowsAtATime;
  };
  // The sizes cover a short last strip, a shrink to a single pixel, a strip that holds the whole
  // picture, and strips of one row.
  for (const Case& c : {Case{2640, 725, 1716, 471, 32}, Case{100, 70, 33, 23, 32}, Case{7, 5, 1, 1, 2},
                        Case{300, 301, 299, 150, 301}, Case{64, 64, 41, 41, 1}}) {
    const Bitmap shrunk = Shrunk(Bitmap(c.width, c.height, kFlat), c.newWidth, c.newHeight, c.rowsAtATime);
    EXPECT_TRUE(std::ranges::all_of(shrunk.pixels, [](Pixel pixel) { return pixel == kFlat; }))
        << c.width << "x" << c.height << " to " << c.newWidth << "x" << c.newHeight;
  }
}

TEST(Shrinker, EachNewPixelIsTheMeanOfTheAreaItCovers) {
  // Three columns into two: each new one covers one and a half old ones.
  Bitmap picture(3, 3, {0, 0, 0, 255});
  for (int y = 0; y < 3; ++y) picture.At(1, y) = {255, 255, 255, 255};
  const Bitmap shrunk = Shrunk(picture, 2, 3, 32);
  // One black column and half of the white one: 255 * 0.5 / 1.5 = 85.
  EXPECT_EQ(shrunk.At(0, 0), (Pixel{85, 85, 85, 255}));
  EXPECT_EQ(shrunk.At(1, 2), (Pixel{85, 85, 85, 255}));

  // Rows are all alike here, so merging them must leave the column's colour as it was.
  const Bitmap rows = Shrunk(picture, 3, 2, 1);
  EXPECT_EQ(rows.At(1, 1), picture.At(1, 1));

  // Five columns into three: the middle one takes three old ones, the others only two.
  Bitmap ramp(5, 1);
  for (int x = 0; x < 5; ++x) ramp.At(x, 0) = {static_cast<uint8_t>(10 * (x + 1)), 0, 0, 255};
  const Bitmap narrowed = Shrunk(ramp, 3, 1, 32);
  EXPECT_EQ(narrowed.At(0, 0).r, 14);  // 10 * 0.6 + 20 * 0.4
  EXPECT_EQ(narrowed.At(1, 0).r, 30);  // 20 * 0.2 + 30 * 0.6 + 40 * 0.2
  EXPECT_EQ(narrowed.At(2, 0).r, 46);  // 40 * 0.4 + 50 * 0.6
}

TEST(Halved, TakesTheMeanOfFourAndKeepsAtLeastAPixel) {
  Bitmap picture(5, 1, {0, 0, 0, 0});
  picture.At(1, 0) = {255, 255, 255, 255};
  const Bitmap half = Halved(picture);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  // Columns 0 and 1 have the mean 127.5, which rounds up to 128. Columns 2 and 3 make the second
  // pixel, and the odd fifth column is left out.
  EXPECT_EQ(half.At(0, 0), (Pixel{128, 128, 128, 128}));
  EXPECT_EQ(half.At(1, 0), (Pixel{}));
}

}  // namespace
}  // namespace tilenook
