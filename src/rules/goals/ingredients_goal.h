#pragma once

#include "rules/goals/i_level_goal.h"

namespace tilenook {

// Asks for a number of ingredients to be brought down, with only a few on the board at a time.
class IngredientsGoal final : public ILevelGoal {
 public:
  static inline int targetCount = 0;  // still to bring down
  static inline int activeCount = 0;  // the most on the board at once

  void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
  bool IsComplete() const override { return targetCount < 1; }
  int GetCurrentTargetLeft() const override { return targetCount; }
  int GetAssess(const Slot& slot) const override;
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                              PreviewType type) override;
  void ShowValue(TargetCounter& shown) override;
  void Serialize(XmlWriter::Element element) const override;
  void Deserialize(XmlElement element, LevelGoalInfo& info) const override;

  std::string target;  // the name of the ingredients' template

 private:
  Ref<TargetCounter> liveCounter;
};

}  // namespace tilenook
