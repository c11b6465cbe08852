#pragma once

#include <string>

#include "rules/goals/i_level_goal.h"

namespace tilenook {

// Holds the counters of the running level's goals. It makes them anew whenever it is enabled; a layout on
// its node arranges them.
class TargetPanel : public Component {
 public:
  void HideCounters(bool immediate);
  // Fades them in one after another.
  void ShowCounters();

  ILevelGoal::Counters counters;

 protected:
  virtual ILevelGoal::Counters EmitCounters();

 private:
  void OnEnable() override;
};

// Shows the goals of the selected level without following them, or with `Current` how those in play stand.
class TargetPanelPreview final : public TargetPanel {
 public:
  explicit TargetPanelPreview(PreviewType type) : type(type) {}

  PreviewType type;

 private:
  ILevelGoal::Counters EmitCounters() override;
};

}  // namespace tilenook
