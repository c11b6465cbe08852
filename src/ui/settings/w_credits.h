#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// What the game is made with, and under which licences. Seven taps on its title switch the cheats on.
class WCredits : public WindowBase {
 public:
  void Build(Node& root) override;

 private:
  void OnTitleTapped();

  int titleTaps = 0;
};

}  // namespace tilenook
