#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace tilenook {

// Notes the sound effects that play while it lives.
class SoundLog : public Object {
 public:
  SoundLog() {
    Audio::OnSoundPlayed().Subscribe(*this, [this](const std::string& path) { played.push_back(path); });
  }

  int CountOf(std::string_view path) const {
    return static_cast<int>(std::count(played.begin(), played.end(), path));
  }

  std::vector<std::string> played;
};

}  // namespace tilenook
