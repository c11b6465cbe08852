#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/kit/behaviour_assistant.h"
#include "engine/core/maths.h"
#include "events/quests/quest_rewards.h"

namespace tilenook {

class PowerUpSpots;

// Puts power-ups on the board: those chosen before the level, the weekday quests' and those won later.
// FieldAssistant::isAddingHeadStartBooster is set meanwhile.
class HeadStart final : public BehaviourAssistant<HeadStart> {
 public:
  // Places LevelData::usedBoosterID. The first time in a normal level, the quests' jars open before that.
  RoutineHandle AddHeadStartBooster(QuestSteps steps = {});
  // Each entry is a count and a kind: "1 drill", "2 bomb", "1 battery".
  void SummonBooster(std::vector<std::string> boosters, Action onComplete = {});

  Ref<Node> canvas;  // for the jars
  bool firstInit = true;

 private:
  using Spots = std::shared_ptr<PowerUpSpots>;

  Routine Adding(QuestSteps steps);
  Routine SummonBoosterCor(std::vector<std::string> boosters, Action onComplete);
  void SetBusy(bool busy);

  // head_start_jars.cpp
  Routine OpenMondayJar(int step, Spots spots);
  Routine OpenWednesdayJar(int step, Spots spots);
  void SendRewards(const Node& holder, const std::vector<QuestReward>& rewards, const Spots& spots,
                   float delay);
  void Fly(Node& item, Vec2 target, float delay, Action arrive);

  int placements = 0;  // the routines under way
  int flights = 0;
};

}  // namespace tilenook
