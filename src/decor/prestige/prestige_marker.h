#pragma once

#include <vector>

#include "decor/prestige/prestige_manager.h"
#include "ui/kit/parts.h"

namespace tilenook {

// One tier on the prestige window's bar: its threshold, with its rewards in a bubble above.
class PrestigeMarker : public Component {
 public:
  static void Build(Node& root);

  // Only the first reward is shown, unless `allRewards` is set.
  void Show(const RoomRewardAndRequirement& tier, bool allRewards);
  // Lights it up, and lets the bubble and the button call the action.
  void Offer(const Action& claim);
  Routine PlayClaim();

 private:
  Ref<Image> booster;
  std::vector<Ref<RewardView>> rewards;
};

}  // namespace tilenook
