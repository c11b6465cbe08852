#pragma once

#include <vector>

#include "events/quests/quest_rewards.h"

namespace tilenook {

class Node;

// What the views of the weekday quests share.
namespace QuestLook {

inline constexpr const char* kPillowTemplate = "DecorScene/quest/Booster Jar Sprite";

void RegisterTemplates();
// A cushion, with the empty child "Boosters" lying on it.
void BuildPillow(Node& node);
// Adds "Booster 1", "Booster 2" and so on: a picture for each power-up, and one for all the moves.
void LayOutRewards(Node& holder, const std::vector<QuestReward>& rewards);

}  // namespace QuestLook
}  // namespace tilenook
