#pragma once

#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class AnimatedChest;

// Opens the weekend's next chest. Only "ok" pays, claims and closes.
class WOpenEventBox : public WindowBase {
 public:
  void Build(Node& root) override;
  void OnWindowOpen() override;
  void OnButtonClick(std::string_view button) override;

 private:
  Routine Open();

  Ref<AnimatedChest> chest;
  Ref<Node> banner;
  Ref<Node> wellDoneText;
  Ref<Node> rewardContainer;
  Ref<Node> okButton;
  std::vector<RegularData> rewardList;
};

}  // namespace tilenook
