#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// A sheet of achievement rows. Nothing in the game awards them.
class WAchievement : public WindowBase {
 public:
  void Build(Node& root) override;
};

}  // namespace tilenook
