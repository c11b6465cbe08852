/*
 * Measures progress by the stars of the current session, out of three. The goal stores no count of
 * its own: its counters are refreshed when Project::onReachedTheStar fires, and the number is
 * worked out anew each time.
 */
#include "rules/goals/stars_goal.h"

#include "board/field/slot.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "rules/goals/target_counter.h"

namespace tilenook {
namespace {

constexpr int kStars = 3;

}  // namespace

int StarsGoal::GetCurrentTargetLeft() const {
  // Two stars leave 1; without a session all three are left.
  return SessionInfo::current ? kStars - SessionInfo::current->GetStarCount() : kStars;
}

int StarsGoal::GetAssess(const Slot& slot) const {
  // Adds up the rewards of everything in the slot, so stacked contents raise its worth.
  int worth = 0;
  for (const ISlotContent* content : slot.Contents()) worth += RewardOf(content);
  return worth;
}

ILevelGoal::Counters StarsGoal::GetCurrentCounters(SessionInfo& /*session*/) { return {MakeCounter()}; }

ILevelGoal::Counters StarsGoal::GetPreviewCounters(const LevelDesign& /*design*/,
                                                   const LevelGoalInfo& /*info*/, PreviewType type) {
  return {ShowPreview(MakeCounter(), type, kStars)};
}

void StarsGoal::ShowValue(TargetCounter& shown) {
  shown.ShowLeft(SessionInfo::IsPlaying() ? GetCurrentTargetLeft() : kStars);
}

Event<>* StarsGoal::GetControlEvent() const { return &Project::onReachedTheStar; }

}  // namespace tilenook
