/*
 * Feeds a file through vorbisfile and adds the result to a buffer of samples. Open connects the
 * library to `source` by callbacks that keep their place in `readPosition`, and accepts the stream
 * only at kSampleRate. MixInto then decodes until the buffer is full, going back to the start
 * whenever the music ends. `volume` is atomic, so another thread can set it while `gain` follows
 * it inside MixInto.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <limits>

#include "engine/core/maths.h"

namespace tilenook {
namespace {

// A change of volume is spread over a fiftieth of a second, or it would click.
constexpr float kGainStep = 50.0f / OggStream::kSampleRate;

// Clamps instead of wrapping round: 30000 plus a sample of 0.5 would be 46383 and becomes 32767.
void AddSample(int16_t& sum, float sample) {
  constexpr float kFullScale = std::numeric_limits<int16_t>::max();
  sum = static_cast<int16_t>(
      std::clamp(static_cast<float>(sum) + sample * kFullScale, -kFullScale, kFullScale));
}

}  // namespace

OggStream::OggStream(Files::FileInParts source)
    : source(std::move(source)), file(std::make_unique<OggVorbis_File>()) {}

OggStream::~OggStream() { ov_clear(file.get()); }

std::unique_ptr<OggStream> OggStream::Open(SharedBytes bytes) {
  // Taken before `bytes` moves into the reader, which keeps them alive for as long as the stream
  // can read.
  const auto size = std::ssize(bytes.View());
  return Open(Files::FileInParts{
      .size = size, .read = [bytes = std::move(bytes)](int64_t offset, std::span<char> into) {
        return bytes.View().copy(into.data(), into.size(), static_cast<size_t>(offset));
      }});
}

std::unique_ptr<OggStream> OggStream::Open(Files::FileInParts source) {
  const ov_callbacks fromSource{
      .read_func =
          [](void* buffer, size_t size, size_t count, void* stream) {
            auto& self = *static_cast<OggStream*>(stream);
            const size_t copied =
                self.source.read(self.readPosition, {static_cast<char*>(buffer), size * count});
            self.readPosition += static_cast<int64_t>(copied);
            return copied / size;
          },
      .seek_func =
          [](void* stream, ogg_int64_t offset, int whence) {
            auto& self = *static_cast<OggStream*>(stream);
            const int64_t end = self.source.size;
            const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.readPosition : end;
            // Kept within the source, so that the next read starts at an offset from 0 to its
            // size.
            self.readPosition = std::clamp<int64_t>(base + offset, 0, end);
            return 0;
          },
      .tell_func = [](void* stream) -> long { return static_cast<OggStream*>(stream)->readPosition; },
  };
  // The callbacks are given this raw pointer, so the object must stay at one address on the heap.
  std::unique_ptr<OggStream> stream(new OggStream(std::move(source)));
  if (ov_open_callbacks(stream.get(), stream->file.get(), nullptr, 0, fromSource) != 0) return nullptr;
  return ov_info(stream->file.get(), -1)->rate == kSampleRate ? std::move(stream) : nullptr;
}

void OggStream::MixInto(std::span<int16_t> samples) {
  const float target = volume;
  bool justRewound = false;
  while (samples.size() >= 2) {
    float** channels = nullptr;
    const long frames = ov_read_float(file.get(), &channels, static_cast<int>(samples.size() / 2), nullptr);
    if (frames <= 0) {
      // A second empty read straight after a rewind ends the call, or a file without sound would
      // loop here for ever.
      if (std::exchange(justRewound, true) || ov_raw_seek(file.get(), 0) != 0) return;
      continue;
    }
    justRewound = false;
    // Mono goes to both sides.
    const float* right = channels[ov_info(file.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < frames; ++i) {
      gain = MoveTowards(gain, target, kGainStep);
      AddSample(samples[2 * i], channels[0][i] * gain);
      AddSample(samples[2 * i + 1], right[i] * gain);
    }
    samples = samples.subspan(2 * frames);
  }
}

}  // namespace tilenook
