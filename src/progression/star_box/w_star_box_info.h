#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

class ProgressBar;

// Says how many stars the box still needs.
class WStarBoxInfo : public WindowBase {
 public:
  void Build(Node& root) override;

 private:
  void OnCreate() override;

  Ref<Label> description;
  Ref<ProgressBar> bar;
};

}  // namespace tilenook
