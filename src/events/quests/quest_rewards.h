#pragma once

#include <string>
#include <vector>

namespace tilenook {

// The Monday quest and the Wednesday quest.
enum class QuestType { ZuvaruVuvoda, DaruvezIdadidero };

// Where the player stands in each; 0 in one that is not active.
struct QuestSteps {
  int monday = 0;
  int wednesday = 0;
};

struct QuestReward {
  std::string kind;  // "bomb", "drill", "battery" or "moves"
  int count = 0;
};

int QuestTotalSteps(QuestType quest);
// What every normal level starts with at a step, counted from 1.
const std::vector<QuestReward>& QuestRewards(QuestType quest, int step);

}  // namespace tilenook
