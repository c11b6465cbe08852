/*
 * Writes decoded pictures to a cache folder on disk and reads them back, whole, damaged and after
 * others have pushed them out. A picture goes in as strips through a Keeper and comes out as
 * strips through a callback, under a path made from its PNG bytes and decoded size. The two
 * helpers of the fixture hide the strips, so the tests compare whole pictures. The open cache is
 * shared by the whole process, so the fixture opens and closes it around each test.
 */
#include "engine/render/page_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

namespace fs = std::filesystem;

class PageCacheTest : public testing::Test {
 protected:
  PageCacheTest() { PageCache::Open(folder.Path()); }
  // The body of the destructor runs before the members go, so the cache is closed while its folder
  // still exists.
  ~PageCacheTest() override { PageCache::Close(); }

  // Kept in strips of 32 rows, as decoding hands them on, under the name of `png`.
  static std::string Keep(const Bitmap& picture, bool opaque, std::string_view png) {
    const std::string path = PageCache::PathFor(png, picture.width, picture.height);
    PageCache::Keeper keeper(path, picture.width, picture.height);
    for (int top = 0; top < picture.height; top += 32) {
      // The last strip takes what is left: 75 rows make strips of 32, 32 and 11.
      Bitmap strip(picture.width, std::min(32, picture.height - top));
      std::copy_n(&picture.pixels[static_cast<size_t>(top) * picture.width], strip.pixels.size(),
                  strip.pixels.begin());
      keeper.Add(strip);
    }
    keeper.Finish(opaque);
    // Waits for the files being written, as a test reads, changes or counts them straight after
    // this returns.
    Files::FinishWriting();
    return path;
  }

  // What a read gives, with the strips put together; nothing when the read fails.
  static std::optional<std::pair<Bitmap, bool>> ReadBack(const std::string& path, int width, int height) {
    Bitmap picture(width, height);
    const std::optional<bool> opaque = PageCache::Read(path, width, height, [&](int top, Bitmap& strip) {
      // The strip's pixels are copied to where its top row begins, so strips land in the right
      // place without regard to their height.
      std::ranges::copy(strip.pixels, &picture.At(0, top));
    });
    // Pixels handed over before a failure are dropped with the picture, so a caller cannot mistake
    // a part for the whole.
    if (!opaque) return std::nullopt;
    return std::pair{std::move(picture), *opaque};
  }

  TempFolder folder;
};

TEST_F(PageCacheTest, GivesBackEveryPixelAndWhetherThePictureWasOpaque) {
  for (const bool opaque : {false, true}) {
    // A last strip shorter than the others.
    const Bitmap picture = Noise(70, 75, opaque ? 1 : 2);
    const std::string path = Keep(picture, opaque, picture.EncodePng());
    const auto read = ReadBack(path, 70, 75);
    ASSERT_TRUE(read) << opaque;
    EXPECT_TRUE(read->first.pixels == picture.pixels) << opaque;
    EXPECT_EQ(read->second, opaque);
  }
}

TEST_F(PageCacheTest, NamesAFileAfterThePngAndTheSizeDecoded) {
  const std::string png = Noise(40, 30, 1).EncodePng();
  EXPECT_EQ(PageCache::PathFor(png, 20, 15), PageCache::PathFor(png, 20, 15));
  // The same PNG may be decoded at several sizes, and one row of difference already needs a file
  // of its own.
  EXPECT_NE(PageCache::PathFor(png, 20, 15), PageCache::PathFor(png, 20, 16));
  EXPECT_NE(PageCache::PathFor(png, 20, 15), PageCache::PathFor(Noise(40, 30, 2).EncodePng(), 20, 15));
  EXPECT_TRUE(PageCache::PathFor(png, 20, 15).starts_with(folder.Path() + "/"));
  PageCache::Close();
  EXPECT_EQ(PageCache::PathFor(png, 20, 15), "");
  EXPECT_FALSE(ReadBack("", 20, 15));
}

// Whatever a file lost or had changed, nothing of it counts as the picture.
TEST_F(PageCacheTest, RefusesAFileThatIsCutShortOrDamagedOrOfAnotherSize) {
  const Bitmap picture = Noise(64, 64, 3);
  const std::string path = Keep(picture, false, picture.EncodePng());
  const auto kept = *Files::Read(path);
  // The file itself is intact here, but it was kept as 64 by 64, so neither a smaller height nor a
  // smaller width may be served from it.
  EXPECT_FALSE(ReadBack(path, 64, 63));
  EXPECT_FALSE(ReadBack(path, 63, 64));
  EXPECT_FALSE(ReadBack(folder.Path() + "/none", 64, 64));

  const std::vector<std::pair<std::string, std::string>> damages = {
      {"empty", ""},
      {"the header only", kept.substr(0, 16)},
      {"half", kept.substr(0, kept.size() / 2)},
      {"all but the last byte", kept.substr(0, kept.size() - 1)},
      {"a byte more", kept + "x"},
      {"a changed magic", "X" + kept.substr(1)},
      {"a changed byte in the middle",
       [&] {
         std::string changed = kept;
         // Flips a single bit and leaves the length as it was, so only a check of the contents can
         // notice it.
         changed[changed.size() / 2] ^= 0x10;
         return changed;
       }()},
  };
  for (const auto& [damage, bytes] : damages) {
    // Each damage is made from the intact bytes and replaces the whole file, so the cases do not
    // add up.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(ReadBack(path, 64, 64)) << damage;
  }
}

// Noise does not compress, so each file takes about a fifth of the room.
TEST_F(PageCacheTest, MakesRoomByDroppingTheFilesReadLongestAgo) {
  constexpr int kSide = 1200;
  std::vector<std::string> paths;
  const auto keep = [&](uint32_t seed) {
    // The name comes from a tiny PNG of the same seed, which is enough to keep the paths apart and
    // spares encoding the large picture.
    paths.push_back(Keep(Noise(kSide, kSide, seed), false, Noise(4, 4, seed).EncodePng()));
  };
  // A write cut short long ago left its temporary file, which counts too.
  const std::string left = folder.Path() + "/left.tmp";
  std::ofstream(left) << std::string(1000, 'x');
  // An hour back makes it older than all the pictures, so it has to be the first to go.
  fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (uint32_t seed = 1; seed <= 5; ++seed) keep(seed);
  // Reading has to renew the file's place in the order; otherwise the oldest picture would be the
  // next one dropped.
  ASSERT_TRUE(ReadBack(paths[0], kSide, kSide));  // now the one read last
  // Eight pictures at about a fifth each would need some 1.6 times the room, so several have to
  // go, beginning with the second.
  for (uint32_t seed = 6; seed <= 8; ++seed) keep(seed);

  uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) total += entry.file_size();
  // Counts every file in the folder, so a leftover of any kind would show in the total.
  EXPECT_LE(total, PageCache::kMostBytes);
  EXPECT_TRUE(fs::exists(paths[0]));
  EXPECT_FALSE(fs::exists(paths[1]));
  EXPECT_FALSE(fs::exists(left));
  // The newest file must not fall to the clearing that its own writing caused.
  EXPECT_TRUE(fs::exists(paths.back()));
}

}  // namespace
}  // namespace tilenook
