/*
 * Declares a goal that tracks its amounts by colour and is judged by their sum.
 */
#pragma once

#include "rules/goals/i_level_goal.h"

namespace tilenook {

class TargetCounterColor;

// Asks for a number of plain chips in each of the level's first few colours.
class ColorCollectionGoal final : public ILevelGoal, public IColorGoal {
 public:
  void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
  // Follows arrivals and not destructions, so the goal stays open while its last needed chip is
  // still flying.
  bool IsComplete() const override { return GetCurrentTargetLeft() == 0; }
  int GetCurrentTargetLeft() const override;
  int GetAssess(const Slot& slot) const override;
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                              PreviewType type) override;
  void ShowValue(TargetCounter& shown) override;
  void Serialize(XmlWriter::Element element) const override;
  void Deserialize(XmlElement element, LevelGoalInfo& info) const override;

 private:
  void OnSlotContentPrepareToDestroy(const ISlotContent& content);
  TargetCounterColor& MakeColorCounter(ItemColor color);
  int Left(ItemColor color) const;

  // Filled by GetCurrentCounters and read when a chip is destroyed, which makes these the counters
  // that chips fly to.
  OrderedMap<ItemColor, Ref<TargetCounter>> colorCounters;
};

}  // namespace tilenook
