#pragma once

#include "board/kit/behaviour_assistant.h"
#include "board/scene/c_panel.h"
#include "board/scene/session_assistant.h"
#include "board/session/session_info.h"

// For a page that stands in front of a level.
namespace tilenook {

// Its button confirms the choice of boosters.
class BoosterMenu final : public BehaviourAssistant<BoosterMenu> {
 public:
  static void StartLevel() { SessionInfo::current->boosterSelected = true; }
};

// Starts the selected level.
class StartLevelButton final : public Component {
 public:
  static void OnClick() {
    if (CPanel::uiAnimation <= 0) SessionAssistant::main->StartSession(nullptr);
  }
};

}  // namespace tilenook
