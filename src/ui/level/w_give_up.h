#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Asks whether to leave a running level. Leaving costs nothing more and counts as no failure.
class WGiveUp : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override;
};

}  // namespace tilenook
