#pragma once

#include <string>

namespace tilenook {

class OggStream;

// The sound card. Only the windowed game opens it; game code plays through Audio.
namespace SoundDevice {

// Without a card this logs a warning, and the game runs silently.
void Open();
void Close();
bool IsOpen();

// An effect is decoded when first played, and kept until ForgetEffects.
void PlayEffect(const std::string& path, float volume);
// Frees the decoded effects that are not sounding and have not been played for so long.
void ForgetEffects(double unplayedSeconds);

// The card's thread reads a stream until it is removed.
void AddStream(OggStream& stream);
void RemoveStream(OggStream& stream);
void PauseStreams(bool paused);

}  // namespace SoundDevice
}  // namespace tilenook
