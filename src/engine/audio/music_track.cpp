/*
 * Ties a decoding stream to the life of one object: the constructor hands it to the device's mixer
 * and the destructor takes it back.
 */
#include "engine/audio/music_track.h"

#include "engine/audio/ogg_stream.h"
#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace tilenook {

MusicTrack::MusicTrack(std::string_view path) {
  if (!SoundDevice::IsOpen()) return;
  std::optional<Files::FileInParts> file = Resources::FindInParts(path);
  if (file) stream = OggStream::Open(std::move(*file));
  if (stream) {
    SoundDevice::AddStream(*stream);
  } else {
    Log::Error("The music " + std::string(path) + " is not Ogg Vorbis at 44100 Hz");
  }
}

MusicTrack::~MusicTrack() {
  // Out of the mixer first, since `stream` is destroyed right after this body.
  if (stream) SoundDevice::RemoveStream(*stream);
}

void MusicTrack::SetVolume(float volume) {
  if (stream) stream->volume = volume;
}

}  // namespace tilenook
