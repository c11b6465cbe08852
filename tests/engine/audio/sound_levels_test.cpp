/*
 * Decodes the sounds listed under Sounds and checks that their peaks stay below -1 decibel and
 * that their loudest stretch is above -32.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/resources.h"

namespace tilenook {
namespace {

// In decibels below full scale.
struct Levels {
  double peak = 0;
  double loudestStretch = 0;  // of a twentieth of a second
};

Levels Measure(OggVorbis_File& file) {
  const long stretch = ov_info(&file, -1)->rate / 20;
  float peak = 0;
  double loudest = 0;
  double energy = 0;
  long position = 0;
  float** channels = nullptr;
  // Decoding errors are negative and become 0, which ends the loop like the end of the file.
  while (const long frames = std::max(ov_read_float(&file, &channels, 4096, nullptr), 0L)) {
    // The last channel; in a mono file this is the first one again.
    const float* other = channels[ov_info(&file, -1)->channels - 1];
    for (long i = 0; i < frames; ++i) {
      peak = std::max({peak, std::abs(channels[0][i]), std::abs(other[i])});
      energy += channels[0][i] * channels[0][i];
      loudest = std::max(loudest, energy);
      if (++position % stretch == 0) energy = 0;
    }
  }
  // The peak is an amplitude and takes 20, the mean energy a square and takes 10: an energy of
  // 0.01 gives -20.
  return {20 * std::log10(peak), 10 * std::log10(loudest / static_cast<double>(stretch))};
}

TEST(SoundLevels, EverySoundIsAudibleAndNoneClips) {
  const std::vector<std::string> paths = Resources::List("Sounds");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    std::string bytes = Resources::LoadText(path);
    OggVorbis_File file;
    // The file reads from bytes in place, so they must outlive it until ov_clear.
    ASSERT_EQ(ov_open(fmemopen(bytes.data(), bytes.size(), "rb"), &file, nullptr, 0), 0) << path;
    const Levels levels = Measure(file);
    ov_clear(&file);
    EXPECT_LT(levels.peak, -1) << path;
    EXPECT_GT(levels.loudestStretch, -32) << path;
  }
}

}  // namespace
}  // namespace tilenook
