#pragma once

#include <vector>

#include "events/quests/quest_rewards.h"
#include "ui/kit/label.h"

namespace tilenook {

// What the views of the weekday quests share.
namespace QuestLook {

inline constexpr const char* kPillowTemplate = "DecorScene/quest/Booster Jar Sprite";

inline constexpr float kHelpSeconds = 10;
// How far a window's frame moves aside for a view.
inline constexpr float kWindowShift = -160;

void RegisterTemplates();
Phrase Name(QuestType quest);
// How the quest works, or that it has begun to pay.
std::string HelpText(QuestType quest);
// Rays and sparkles behind a quest's last step.
void AddShine(Node& node);
// A cushion, with the empty child "Boosters" lying on it.
void BuildPillow(Node& node);
// Adds "Booster 1", "Booster 2" and so on: a picture for each power-up, and one for all the moves.
void LayOutRewards(Node& holder, const std::vector<QuestReward>& rewards);

}  // namespace QuestLook
}  // namespace tilenook
