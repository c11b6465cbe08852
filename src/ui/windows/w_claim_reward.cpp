/*
 * Shows a list of rewards and adds them to the player's holdings while it is being filled with
 * data. The claim button runs claimAction and then starts the close; closedAction follows from
 * OnWindowClosed once the window is gone from the stack.
 */
#include "ui/windows/w_claim_reward.h"

#include "engine/widgets/layout.h"
#include "frame/rewards/regular_items.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WClaimReward::Build(Node& root) {
  frame = Kit::AddWindowFrame(root, {.size = {1100, 680}});
  const Place stage{{0, 60}, {940, 300}};
  Kit::AddRays(Kit::AddSurface(*frame, "Stage", stage, Surface::Inset), "Rays", {.size = {400, 400}});
  Kit::AddGroup(*frame, "Rewards", stage).Add<RowLayout>(20);
  Kit::AddButton(*frame, "claim", {{0, -195}, Kit::kButtonSize}, Tone::Green, {"claim", "Claim"});
}

void WClaimReward::InitWithData(const std::any& data) {
  const auto& claim = std::any_cast<const WClaimRewardData&>(data);
  Kit::TitleOf(*frame).Show(claim.title);
  frame->Child("close").SetActive(hasCloseButton);
  // Three rewards get 210 (880 / 4 is more), four get 880 / 5 = 176. The extra one also keeps an
  // empty list from dividing by zero.
  const float size = std::min(210.0f, 880.0f / static_cast<float>(claim.rewardList.size() + 1));
  for (const RegularData& reward : claim.rewardList) {
    Kit::AddReward(frame->Child("Rewards"), "Reward", {.size = Vec2{size}}).Show(reward);
  }
  // Granted here and not on the click, so calling InitWithData again would grant the rewards
  // again.
  Utilities::AddRegular(claim.rewardList);
}

void WClaimReward::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "claim") Invoke(claimAction);
  CloseWindow();
}

}  // namespace tilenook
