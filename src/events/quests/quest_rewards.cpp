/*
 * Holds the reward tables of both quests, one row for each step, and derives the number of steps
 * from them.
 */
#include "events/quests/quest_rewards.h"

#include "engine/core/lists.h"

namespace tilenook {
namespace {

using Ladder = std::vector<std::vector<QuestReward>>;

const Ladder& LadderOf(QuestType quest) {
  static const Ladder monday{
      {{"bomb", 1}},
      {{"bomb", 1}, {"drill", 1}},
      {{"bomb", 1}, {"drill", 1}},
      {{"bomb", 1}, {"drill", 1}, {"moves", 1}},
      {{"bomb", 1}, {"drill", 1}, {"moves", 1}},
      {{"bomb", 2}, {"drill", 1}, {"moves", 1}},
      {{"bomb", 2}, {"drill", 1}, {"moves", 1}},
      {{"bomb", 2}, {"drill", 1}, {"moves", 2}},
      {{"bomb", 2}, {"drill", 1}, {"moves", 2}},
      {{"bomb", 2}, {"drill", 1}, {"moves", 3}},
  };
  static const Ladder wednesday{
      {{"battery", 1}},
      {{"battery", 1}, {"bomb", 1}},
      {{"battery", 1}, {"bomb", 1}, {"moves", 3}},
  };
  return quest == QuestType::ZuvaruVuvoda ? monday : wednesday;
}

}  // namespace

int QuestTotalSteps(QuestType quest) { return Count(LadderOf(quest)); }

const std::vector<QuestReward>& QuestRewards(QuestType quest, int step) {
  // The step must be at least 1, since 0 would make at() throw. A step past the end gets the last
  // row: Wednesday's 5 becomes min(5, 3) - 1 = 2, the third row.
  return LadderOf(quest).at(std::min(step, QuestTotalSteps(quest)) - 1);
}

}  // namespace tilenook
