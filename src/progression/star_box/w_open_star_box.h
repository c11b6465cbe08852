#pragma once

#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class AnimatedChest;

// Opens the full star box. The rewards are rolled at the start and paid only by "ok", so a box that is left
// any other way stays full.
class WOpenStarBox : public WindowBase {
 public:
  void Build(Node& root) override;
  // Takes the Action to run once the window has closed.
  void InitWithData(const std::any& data) override { onCloseAction = std::any_cast<Action>(data); }
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override { Invoke(onCloseAction); }

 private:
  void OnStart() override;
  Routine Open();

  std::vector<RegularData> rewardList;
  Action onCloseAction;
  Ref<AnimatedChest> chest;
  Ref<Node> rewardContainer;
  Ref<Node> okButton;
};

}  // namespace tilenook
