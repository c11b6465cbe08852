#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Asks whether the player likes the level, and thanks for a yes.
class WLevelFeedback : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnButtonClick(std::string_view button) override;
};

}  // namespace tilenook
