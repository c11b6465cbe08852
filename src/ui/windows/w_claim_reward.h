#pragma once

#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/windows/window_base.h"

namespace tilenook {

struct WClaimRewardData {
  std::string title;
  std::vector<RegularData> rewardList;
  std::string actionType;
};

// Shows rewards, which it grants as soon as it is given them.
class WClaimReward : public WindowBase {
 public:
  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override { Invoke(closedAction); }

  Action claimAction;
  Action closedAction;
  bool hasCloseButton = false;

 private:
  Ref<Node> frame;
};

}  // namespace tilenook
