#pragma once

#include "board/scene/session_assistant.h"

namespace tilenook {

// Starts the player's level once the whole match-3 scene is awake.
class ProfileAssistant final : public BehaviourAssistant<ProfileAssistant> {
 private:
  void OnStart() override { SessionAssistant::main->StartSelectedLevel(); }
};

}  // namespace tilenook
