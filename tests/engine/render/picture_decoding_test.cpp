#include "engine/render/picture_decoding.h"

#include <gtest/gtest.h>

namespace tilenook {
namespace {

uint8_t Rounded(int channel, int alpha) { return static_cast<uint8_t>((2 * channel * alpha + 255) / 510); }

// Runs of opaque, transparent and partly covered pixels, of every length up to nine and at every offset, so
// that groups of four meet each mix and a few are left over at the end.
TEST(Premultiply, TakesEachPixelByItsOwnAlphaWhateverItsNeighbours) {
  const std::array kinds{255, 0, 128};
  Bitmap picture(0, 1);
  for (int length = 1; length <= 9; ++length) {
    for (const int alpha : kinds) {
      for (int i = 0; i < length; ++i) {
        const int step = picture.width++;
        picture.pixels.push_back({static_cast<uint8_t>(step * 7), static_cast<uint8_t>(255 - step),
                                  static_cast<uint8_t>(step * 13), static_cast<uint8_t>(alpha)});
      }
    }
  }
  Bitmap premultiplied = picture;
  EXPECT_FALSE(Premultiply(premultiplied));
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const Pixel pixel = picture.pixels[i];
    const Pixel expected{Rounded(pixel.r, pixel.a), Rounded(pixel.g, pixel.a), Rounded(pixel.b, pixel.a),
                         pixel.a};
    EXPECT_EQ(premultiplied.pixels[i], expected) << "pixel " << i;
  }
}

TEST(Premultiply, CallsAPictureOpaqueOnlyWhenEveryPixelIs) {
  for (const int width : {1, 4, 5, 8, 11}) {
    Bitmap opaque(width, 3, {10, 20, 30, 255});
    EXPECT_TRUE(Premultiply(opaque)) << width;
    for (const int seeThrough : {0, width * 3 - 1}) {
      Bitmap picture(width, 3, {10, 20, 30, 255});
      picture.pixels[seeThrough].a = 254;
      EXPECT_FALSE(Premultiply(picture)) << width << " " << seeThrough;
    }
  }
}

}  // namespace
}  // namespace tilenook
