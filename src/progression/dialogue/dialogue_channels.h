#pragma once

#include <string>

#include "engine/core/event.h"

namespace tilenook {

// How the game and the dialogue player talk, without either knowing the other.
struct DialogueChannels {
  static constexpr int kNoDialogue = -1;

  // Happenings in the game, for the dialogue player: "scene_loaded", "decor_bought".
  static inline Event<const std::string&> DialogueEvent;
  // What a dialogue asks of the game: "tween_hammer", "show_transformation".
  static inline Event<const std::string&> DialogueActionEvent;

  // Written by the dialogue player alone. Nothing is saved while a dialogue runs.
  static inline int currentDialogueId = kNoDialogue;
  static bool IsRunning() { return currentDialogueId != kNoDialogue; }
};

}  // namespace tilenook
