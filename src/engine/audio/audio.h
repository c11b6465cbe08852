#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

// Music and sound effects by resource path. An unknown path logs an error. Until SoundDevice::Open has
// succeeded everything works as usual, in silence.
namespace tilenook::Audio {

// Plays it once, over whatever is sounding.
void PlaySound(std::string_view path, float volume = 1);

// Cross-fades to a looping track. The track that is already playing just goes on. Ends any ducking.
void PlayMusic(std::string_view path);
void StopMusic();
const std::string& CurrentMusic();  // empty when there is none
// Lowers the music to this share of its volume, until PlayMusic or SetMusicVolume. It is not stored.
void DuckMusic(float share);
float MusicShare();

// From 0 to 1. Volumes and mutes are kept in the preferences.
float MusicVolume();
float SoundVolume();
void SetMusicVolume(float volume);
void SetSoundVolume(float volume);
bool IsMusicMuted();
bool IsSoundMuted();
void SetMusicMuted(bool muted);
void SetSoundMuted(bool muted);

// Gives back the memory of the effects that have not been played for a few minutes. A change of scene does
// so.
void ForgetSounds();

// Raised with the path of every effect that is played and not muted, with or without a device.
Event<std::string>& OnSoundPlayed();

// Called by the frame loop.
void Update();

}  // namespace tilenook::Audio
