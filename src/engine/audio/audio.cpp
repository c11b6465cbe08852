/*
 * Decides what is heard and how loud, and leaves decoding and mixing to MusicTrack and
 * SoundDevice. Music runs on two channels: PlayMusic starts a track on the rising one once
 * StopMusic has dealt with the old track, and Update moves both fades a step each frame. Without
 * Update nothing fades, and a new track stays silent. Volumes and mutes are read from the
 * preferences at each use, so a change is heard with the next frame's music or the next sound.
 */
#include "engine/audio/audio.h"

#include "engine/audio/music_track.h"
#include "engine/audio/sound_device.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/maths.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"

namespace tilenook::Audio {
namespace {

constexpr const char* kMusicVolumeKey = "BGMVol";
constexpr const char* kSoundVolumeKey = "SFXVol";
constexpr const char* kMusicMuteKey = "BGMMute";
constexpr const char* kSoundMuteKey = "SFXMute";

constexpr float kCrossFadeSeconds = 1;
constexpr float kDuckSeconds = 0.3f;
// Long enough that the sounds of every level stay decoded from one to the next, and those of a rare
// obstacle do not pile up.
constexpr double kSecondsSoundsAreKept = 180;

struct Channel {
  // `fade` is kept apart from `volume`, so a mute or a duck in the middle of a cross-fade does not
  // disturb its progress. It runs by the unscaled clock.
  void FadeTowards(float target, float volume) {
    fade = MoveTowards(fade, target, Time::UnscaledDelta() / kCrossFadeSeconds);
    if (track) track->SetVolume(fade * volume);
  }

  std::unique_ptr<MusicTrack> track;
  float fade = 0;
};

struct State {
  std::string music;
  Channel rising;
  Channel falling;
  float duck = 1;
  float duckTarget = 1;
  std::vector<std::string> soundsThisFrame;
  Event<std::string> onSoundPlayed;
};

State& GetState() {
  static auto* state = new State;
  return *state;
}

bool CheckExists(std::string_view path) {
  const bool exists = Resources::Exists(path);
  if (!exists) Log::Error("There is no sound " + std::string(path));
  return exists;
}

}  // namespace

void PlaySound(std::string_view path, float volume) {
  const float loudness = volume * SoundVolume();
  if (!CheckExists(path) || IsSoundMuted() || loudness <= 0) return;
  // Copies that start together would only add up to one that is too loud.
  if (auto& started = GetState().soundsThisFrame; !Contains(started, path)) {
    SoundDevice::PlayEffect(started.emplace_back(path), loudness);
  }
  // Raised also for a copy that was not started again in this frame.
  OnSoundPlayed().Raise(std::string(path));
}

void ForgetSounds() { SoundDevice::ForgetEffects(kSecondsSoundsAreKept); }

void PlayMusic(std::string_view path) {
  State& state = GetState();
  state.duckTarget = 1;
  // An unknown path leaves the current music playing, though any ducking has already ended.
  if (path == state.music || !CheckExists(path)) return;
  StopMusic();
  state.music = path;
  state.rising.track = std::make_unique<MusicTrack>(path);
}

void StopMusic() {
  State& state = GetState();
  // Forgotten at once, so that asking for the same path again during the fade starts a new track.
  state.music.clear();
  // With both channels in use, the quieter one is cut.
  if (state.rising.fade >= state.falling.fade) state.falling = std::move(state.rising);
  // Cleared in either case: with fades of 0.3 rising and 0.7 falling, the rising track ends here
  // and the falling one goes on.
  state.rising = {};
}

const std::string& CurrentMusic() { return GetState().music; }
void DuckMusic(float share) { GetState().duckTarget = Clamp01(share); }
float MusicShare() { return GetState().duckTarget; }

float MusicVolume() { return Clamp01(Preferences::GetFloat(kMusicVolumeKey, 1)); }
float SoundVolume() { return Clamp01(Preferences::GetFloat(kSoundVolumeKey, 1)); }

void SetMusicVolume(float volume) {
  Preferences::SetFloat(kMusicVolumeKey, Clamp01(volume));
  DuckMusic(1);
}

void SetSoundVolume(float volume) { Preferences::SetFloat(kSoundVolumeKey, Clamp01(volume)); }
bool IsMusicMuted() { return Preferences::GetInt(kMusicMuteKey) != 0; }
bool IsSoundMuted() { return Preferences::GetInt(kSoundMuteKey) != 0; }
void SetMusicMuted(bool muted) { Preferences::SetInt(kMusicMuteKey, muted ? 1 : 0); }
void SetSoundMuted(bool muted) { Preferences::SetInt(kSoundMuteKey, muted ? 1 : 0); }

Event<std::string>& OnSoundPlayed() { return GetState().onSoundPlayed; }

void Update() {
  State& state = GetState();
  // Comes before the early return, or without music each sound could start only once.
  state.soundsThisFrame.clear();
  if (!state.rising.track && !state.falling.track) return;
  state.duck = MoveTowards(state.duck, state.duckTarget, Time::UnscaledDelta() / kDuckSeconds);
  const float volume = IsMusicMuted() ? 0 : MusicVolume() * state.duck;
  state.rising.FadeTowards(state.rising.track ? 1 : 0, volume);
  state.falling.FadeTowards(0, volume);
  if (state.falling.fade == 0) state.falling.track.reset();
}

}  // namespace tilenook::Audio
