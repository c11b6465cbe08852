#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/goals/i_level_goal.h"

namespace tilenook {

// A goal that counts contents of one template. Its kinds differ in the board event that they hear.
class CountingGoal : public ILevelGoal {
 public:
  void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
  bool IsComplete() const override;
  int GetCurrentTargetLeft() const override { return realCount; }
  int GetAssess(const Slot& slot) const override;
  Counters GetCurrentCounters(SessionInfo& session) override;
  Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                              PreviewType type) override;
  void ShowValue(TargetCounter& shown) override;
  void Serialize(XmlWriter::Element element) const override;
  void Deserialize(XmlElement element, LevelGoalInfo& info) const override;

  std::string target;                // a template name
  bool toDestroyAllTargets = false;  // clear the board of them, whatever their number

 protected:
  virtual Event<ISlotContent&>& CountedEvent() const = 0;
  virtual void Collect(ISlotContent& content);
  virtual bool PreviewsWholeBoard() const { return toDestroyAllTargets; }

  std::vector<Ref<ISlotContent>> LiveTargets() const;
  int ValueToShow() const;

  int count = 0;      // as shown: it lags behind while items fly
  int realCount = 0;  // as judged
  Ref<TargetCounter> liveCounter;
};

// One that also draws the window of a tall level down to its highest target.
class DeepCountingGoal : public CountingGoal, public IDeepLevelGoal {
 public:
  DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }
  int ChangeDeepIndex() const override;
};

// Counts hits on contents that produce something.
class HitCollectionGoal final : public DeepCountingGoal {
  Event<ISlotContent&>& CountedEvent() const override;
};

// Counts contents that are destroyed.
class CollectionGoal final : public DeepCountingGoal, public ICollectionGoal {
 public:
  const ISlotContent& Target() const override;
  void ShowValue(TargetCounter& shown) override;

  // For a target that holds several things, such as cups: how many of those the board has left.
  std::function<int()> shownTotal;

 private:
  Event<ISlotContent&>& CountedEvent() const override;
};

// Shows the bubbles on the board, and is not done while the sponges that make more are still there.
class SpongeBubbleGoal final : public DeepCountingGoal, public IDependable {
 public:
  void ShowValue(TargetCounter& shown) override;

 private:
  Event<ISlotContent&>& CountedEvent() const override;
  bool PreviewsWholeBoard() const override { return toDestroyAllTargets && IsConditionComplete(); }
};

// Counts items that have been brought to a drop cell.
class DropCollectGoal final : public CountingGoal {
  Event<ISlotContent&>& CountedEvent() const override;
  void Collect(ISlotContent& content) override;
};

}  // namespace tilenook
