#pragma once

#include <vector>

#include "ui/windows/window_base.h"

namespace tilenook {

class RewardTrack;

// The collected moves on a bar, with a reward above each target. It cannot be closed until every reward that
// has been reached is claimed.
class WMovesCollector : public WindowBase {
 public:
  struct WMovesCollectorData {
    bool showWindowOnClosed = false;  // in the hub, the pre-level window follows
  };

  static void Open(bool showWindowOnClosed);

  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void AddTarget(int target);
  void ShowDescription();
  void AnimateProgress();
  void Refresh();
  void Claim(int target);
  void CheckCloseButton();
  void Close();

  WMovesCollectorData initData;
  Ref<Node> window;
  Ref<Node> closeButton;
  Ref<Label> descText;
  Ref<Label> countText;
  Ref<Label> timeLeftText;
  Ref<RewardTrack> track;
  std::vector<Ref<Node>> rewardList;
  bool isClosing = false;
};

}  // namespace tilenook
