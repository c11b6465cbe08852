/*
 * Plays the board's effects and fades its music from one track to the next. OnCreate lists the
 * clips by name, and Shot looks a name up there, drops quick repeats and picks a clip. PlayMusic
 * starts CrossFade, a routine that moves the volume on once a frame. Music volume passes through
 * SetMusicLevel, which applies the mute. Project::main must be set before unmuted music gets its
 * level, which can be as early as OnCreate.
 */
#include "board/scene/audio_assistant.h"

#include "board/session/project.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

constexpr double kRepeatWindow = 0.02;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kInaudible = 0.1f;
// At this volume an effect is as loud as those that the rest of the game plays.
constexpr float kNormalVolume = 0.5f;

}  // namespace

void AudioAssistant::OnCreate() {
  for (const std::string& path : Resources::List("Sounds/SFX")) {
    sounds[path].clips.push_back(path);
    const std::string series = path.substr(0, path.find_last_not_of("0123456789") + 1);
    // "Sounds/SFX/chip_pop_3" is listed under its own name and under "Sounds/SFX/chip_pop_". A
    // name like "boom2" joins no series, as no underscore precedes the number.
    if (series != path && series.ends_with('_')) sounds[series].clips.push_back(path);
  }
  UpdateMuteStatus();
}

AudioAssistant::Sound* AudioAssistant::Find(std::string_view clip) {
  for (Sounds::value_type* entry : lastFound) {
    if (entry && entry->first == clip) return &entry->second;
  }
  const auto found = sounds.find(clip);
  if (found == sounds.end()) return nullptr;
  // Only a miss shifts the pair, so two names asked in turn both stay. The pointers survive
  // rehashing, since an unordered_map does not move its elements.
  lastFound = {&*found, lastFound[0]};
  return &found->second;
}

void AudioAssistant::Shot(std::string_view clip) {
  Sound* found = Find(clip);
  if (SaveManager::playerData().muteSound || !found) return;
  Sound& sound = *found;
  // The window belongs to the name asked for, so a whole series shares one. A muted call returns
  // earlier and does not start it.
  if (Time::UnscaledNow() < sound.silentUntil) return;
  sound.silentUntil = Time::UnscaledNow() + kRepeatWindow;
  // A volume of 0.25 plays at half strength; from 0.5 up it is full.
  Audio::PlaySound(Random::Cosmetic().Pick(sound.clips), std::min(sfxVolume / kNormalVolume, 1.0f));
}

void AudioAssistant::PlayMusic(const std::string& trackName) {
  if (trackName == currentTrack) return;
  if (!trackName.empty()) currentTrack = trackName;
  // A fade still running would go on setting the volume and swap the track itself.
  StopAllRoutines();
  StartRoutine(CrossFade(trackName));
}

// Takes the name by value, as the routine outlives the caller's string.
Routine AudioAssistant::CrossFade(std::string to) {
  for (float left = kFadeOutSeconds; music && left > 0; left -= Time::UnscaledDelta()) {
    SetMusicLevel(left);
    co_await NextFrame();
  }
  music = Resources::Exists(to) ? std::make_unique<MusicTrack>(to) : nullptr;
  for (float time = 0; music && time < kFadeInSeconds; time += Time::UnscaledDelta()) {
    SetMusicLevel(time);
    co_await NextFrame();
  }
  SetMusicLevel(1);
}

void AudioAssistant::SetMusicLevel(float share) {
  musicLevel = muteMusic ? 0 : share * Project::main->music_volume_max;
  if (music) music->SetVolume(musicLevel);
}

void AudioAssistant::UpdateMuteStatus() {
  const PlayerData& player = SaveManager::playerData();
  // Set before ChangeMusicVolume, which reads it through SetMusicLevel.
  muteMusic = player.muteMusic || Audio::MusicVolume() <= kInaudible;
  ChangeMusicVolume(muteMusic ? 0 : kNormalVolume);
  ChangeSFXVolume(player.muteSound || Audio::SoundVolume() <= kInaudible ? 0 : kNormalVolume);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
  Preferences::SetFloat("Music Volume", volume);
  SetMusicLevel(volume);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
  Preferences::SetFloat("SFX Volume", volume);
  sfxVolume = volume;
}

}  // namespace tilenook
