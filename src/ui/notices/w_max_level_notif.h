#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Tells a player who has passed every level that challenges come next.
class WMaxLevelNotif : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;

 private:
  Ref<Node> checkIcon;
  bool disableChecked = false;
};

}  // namespace tilenook
