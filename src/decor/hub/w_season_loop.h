#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Tells a player in a seasonal room how to earn more for it.
class WSeasonLoop : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;
};

}  // namespace tilenook
