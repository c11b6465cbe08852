#pragma once

#include "ui/level/head_start_picker.h"
#include "ui/windows/window_base.h"

namespace tilenook {

// After a lost attempt: what it cost, the head-start boosters, and the choice to try again or go home.
class WRetryLevel : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowOpen() override;
  void OnWindowClosed() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Node> frame;
  Ref<HeadStartPicker> picker;
  Ref<Node> questLayer;  // holds the Monday ladder while it steps down
  bool blockClick = false;
};

}  // namespace tilenook
