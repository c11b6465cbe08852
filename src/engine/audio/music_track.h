#pragma once

#include <memory>
#include <string_view>

namespace tilenook {

class OggStream;

// A piece of music that loops for as long as this object lives. It starts silent, and the volumes and
// mutes of Audio do not apply to it. It is decoded as it plays, off the main thread.
class MusicTrack {
 public:
  explicit MusicTrack(std::string_view path);
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;

  void SetVolume(float volume);

 private:
  std::unique_ptr<OggStream> stream;  // null without a device
};

}  // namespace tilenook
