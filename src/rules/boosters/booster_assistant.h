#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/kit/behaviour_assistant.h"
#include "rules/playing_mode.h"

namespace tilenook {

class IBooster;

// Runs the booster that the player has picked, and charges for it.
class BoosterAssistant final : public BehaviourAssistant<BoosterAssistant> {
 public:
  // Of every booster template.
  static std::vector<std::string> RequriedLocalizationKeys();

  RoutineHandle Run(const IBooster& prefab);
  // Counts only while the booster waits for its target.
  void Cancel() const;

  std::optional<PlayingMode> boosterMode;  // what the rule reports in place of Booster
  Ref<IBooster> currentLogic;
  bool logicIsPlaying = false;

 private:
  Routine Running(Ref<IBooster> booster);
};

}  // namespace tilenook
