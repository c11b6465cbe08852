#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/kit/behaviour_assistant.h"
#include "engine/audio/music_track.h"
#include "engine/core/strings.h"

namespace tilenook {

// The board's own sound: effects that do not pile up when many chips make them at once, and a page's or
// rule's music. Sounds and tracks are named by resource path. The name of a numbered series without its
// number, such as "Sounds/SFX/chip_pop_", plays one of the series at random.
class AudioAssistant final : public BehaviourAssistant<AudioAssistant> {
 public:
  // An unknown name plays nothing.
  void Shot(std::string_view clip);
  // An unknown name fades the music out.
  void PlayMusic(const std::string& trackName);

  // Call it when the player has changed a mute setting.
  void UpdateMuteStatus();
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);

  float MusicLevel() const { return musicLevel; }

  std::string currentTrack;

 private:
  struct Sound {
    std::vector<std::string> clips;
    double silentUntil = 0;
  };

  using Sounds = std::unordered_map<std::string, Sound, StringHash, std::equal_to<>>;

  void OnCreate() override;
  Sound* Find(std::string_view clip);
  Routine CrossFade(std::string to);
  void SetMusicLevel(float share);

  // Found by hash, as a blast asks for a sound for each of the dozens of chips it clears; the last two found
  // are asked first, as each of those chips asks for the same two, in turn.
  Sounds sounds;
  std::array<Sounds::value_type*, 2> lastFound{};
  std::unique_ptr<MusicTrack> music;
  float musicLevel = 0;
  float sfxVolume = 1;
  bool muteMusic = false;
};

}  // namespace tilenook
