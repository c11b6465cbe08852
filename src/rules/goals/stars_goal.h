/*
 * Declares the goal for three stars, which reads its progress from the session and overrides
 * GetControlEvent so that the base class refreshes its counters.
 */
#pragma once

#include "rules/goals/i_level_goal.h"

namespace tilenook {

// Asks for the score of the third star.
class StarsGoal final : public ILevelGoal {
 public:
  // False without a session, since three stars are then left.
  bool IsComplete() const override { return GetCurrentTargetLeft() == 0; }
  int GetCurrentTargetLeft() const override;
  int GetAssess(const Slot& slot) const override;
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                              PreviewType type) override;
  void ShowValue(TargetCounter& shown) override;

 private:
  Event<>* GetControlEvent() const override;
};

}  // namespace tilenook
