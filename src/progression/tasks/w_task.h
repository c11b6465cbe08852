#pragma once

#include <vector>

#include "ui/windows/window_base.h"

namespace tilenook {

class CanvasGroup;
class TaskRow;
class TaskTrack;

// The day's tasks and the period's rewards. It animates what was done since it was last seen, and rolls the
// day and the period over while it is open.
class WTask : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnWindowClosed() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void BuildTooltip(Node& frame);
  void UpdateView();
  void Tick();
  void ClaimReward(int position);
  void AskToSwap(int difficulty);
  void Swap(int difficulty);
  // Fades the group out, makes the change, shows the new state and fades the group in.
  Routine Refresh(Ref<CanvasGroup> group, Action change);

  Ref<TaskTrack> track;
  std::vector<Ref<TaskRow>> rows;
  Ref<Label> resetText;
  Ref<CanvasGroup> content;
  Ref<CanvasGroup> bottomContent;
  Ref<CanvasGroup> tooltip;
  bool refreshing = false;
  bool shouldCheckNotif = false;
  int viewCount = 0;  // how often the view has been built
};

}  // namespace tilenook
