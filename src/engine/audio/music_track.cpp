#include "engine/audio/music_track.h"

#include "engine/audio/ogg_stream.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace tilenook {

MusicTrack::MusicTrack(std::string_view path) {
  if (!SoundDevice::IsOpen()) return;
  stream = OggStream::Open(Resources::FindMapped(path).value_or(SharedBytes()));
  if (stream) {
    SoundDevice::AddStream(*stream);
  } else {
    Log::Error("The music " + std::string(path) + " is not Ogg Vorbis at 44100 Hz");
  }
}

MusicTrack::~MusicTrack() {
  if (stream) SoundDevice::RemoveStream(*stream);
}

void MusicTrack::SetVolume(float volume) {
  if (stream) stream->volume = volume;
}

}  // namespace tilenook
