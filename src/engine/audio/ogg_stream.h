#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/shared_bytes.h"

struct OggVorbis_File;

namespace tilenook {

// Decodes an Ogg Vorbis file a little at a time, round and round. The mixer library streams only one
// track, and a cross-fade needs two.
class OggStream {
 public:
  static constexpr int kSampleRate = 44100;

  // Null when the bytes are damaged or have another sample rate.
  static std::unique_ptr<OggStream> Open(SharedBytes bytes);
  static std::unique_ptr<OggStream> Open(Files::FileInParts file);
  ~OggStream();

  // Adds the next stretch to interleaved stereo samples, gliding to `volume` on the way.
  void MixInto(std::span<int16_t> samples);

  std::atomic<float> volume = 0;

 private:
  explicit OggStream(Files::FileInParts source);

  Files::FileInParts source;
  int64_t readPosition = 0;
  std::unique_ptr<OggVorbis_File> file;
  float gain = 0;
};

}  // namespace tilenook
