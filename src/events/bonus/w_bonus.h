#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class DailyRewardWindow;
class WLoginBonus;

// The window with the login calendar and, while there are any, the daily reward items. It opens on the
// items when one of them can be claimed.
class WBonus : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

  void SwitchTab(std::string_view tabName);
  void UpdateView();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> frame;
  Ref<Node> tabContainer;
  Ref<Node> windowContainer;
  Ref<WLoginBonus> loginBonusWindow;
  Ref<DailyRewardWindow> dailyRewardWindow;
  std::string selectedTab;
};

}  // namespace tilenook
