/*
 * Builds one tier's marker and takes it from plain to claimable to claimed. Build comes first,
 * then Show, which creates the reward views that PlayClaim later stamps; Offer is for a tier that
 * can be claimed. Parts are looked up by child name, so a name changed in Build must change in the
 * other methods too.
 */
#include "decor/prestige/prestige_marker.h"

#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "frame/utilities/interface.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

constexpr float kSlotWidth = 136;
constexpr float kStampDelay = 0.1f;
constexpr float kStampSeconds = 0.5f;

// The tick takes the place of the prize's icon, and is centred because the amount is hidden.
void ShowClaimed(RewardView& reward) {
  reward.icon->sprite = Kit::WindowSprite("clear_icon");
  reward.icon->GetRect().SetAnchoredPosition({});
  reward.amount->GetNode().SetActive(false);
}

}  // namespace

void PrestigeMarker::Build(Node& root) {
  root.GetRect().SetSize({});
  auto& marker = root.Add<PrestigeMarker>();
  // Dead until Offer enables it.
  root.Add<Button>().interactable = false;
  Kit::AddPicture(root, "Arrow", {{0, 36}, {56, 36}}, "AllScene/AllScene/marker_arrow");
  Node& bubble = Kit::AddSurface(root, "Booster", {{0, 125}, {kSlotWidth, 164}}, Surface::Card);
  marker.booster = bubble.Require<Image>();
  Kit::AddSparkleBurst(bubble, 16, 1.8f);
  Kit::AddBadge(root, "Notif", {}).Show("!");
  root.Child("Notif").SetActive(false);
  Node& target =
      Kit::AddPicture(root, "Prestige Target", {{0, -22}, {88, 88}}, "AllScene/AllScene/bg_target").GetNode();
  Kit::AddLabel(target, "Text", {{0, 3}, {66, 60}}, Style::kOutlined.Sized(38));
  // Has no action of its own: it raises the root button's click, so one subscription in Offer
  // serves both.
  Kit::AddButton(root, "Claim Button", {{0, -122}, {210, 96}}, Tone::Green, {"claim", "Claim"},
                 [&root] { root.Require<Button>().onClick.Raise(); })
      .GetNode()
      .SetActive(false);
}

void PrestigeMarker::Show(const RoomRewardAndRequirement& tier, bool allRewards) {
  // At least one slot, so the bubble keeps its width for a tier without rewards.
  const int slots = allRewards ? std::max(Count(tier.rewards), 1) : 1;
  const float width = kSlotWidth * static_cast<float>(slots);
  booster->GetRect().SetSize({width + 16, booster->GetRect().Size().y});
  GetNode().Child("Notif").GetRect().SetAnchoredPosition({width / 2, 196});
  GetNode().Child("Prestige Target/Text").Require<Label>().Show(Utilities::AddCommas(tier.reqPoint));

  for (int i = 0; i < slots; ++i) {
    // Centres the row on the bubble: three slots are 408 wide, and their centres fall at -136, 0
    // and 136.
    const float x = kSlotWidth * (static_cast<float>(i) + 0.5f) - width / 2;
    RewardView& view = Kit::AddReward(booster->GetNode(), "Image", {{x, 6}, {120, 120}});
    rewards.emplace_back(view);
    const auto paid =
        InRange(tier.rewards, i) ? PrestigeManager::RewardsOf({tier.rewards[i]}) : std::vector<RegularData>();
    // Tested before the reward itself, so a claimed tier shows its tick even if its text pays
    // nothing.
    if (PrestigeManager::IsClaimed(tier)) {
      ShowClaimed(view);
    } else if (paid.empty()) {
      // The view stays in the list though its icon is invisible, and PlayClaim gives it a white
      // tick like the others.
      view.icon->color = Color::Clear();
    } else {
      view.Show(paid.front());
    }
  }
}

void PrestigeMarker::Offer(const Action& claim) {
  booster->sprite = Kit::SurfaceSprite(Surface::GoldCard);
  auto& button = GetNode().Require<Button>();
  button.interactable = true;
  button.onClick.Subscribe(*this, claim);
  GetNode().Child("Notif").SetActive(true);
  GetNode().Child("Claim Button").SetActive(true);
  Utilities::TweenPunchScaleButton(GetNode().Child("Claim Button"));
}

Routine PrestigeMarker::PlayClaim() {
  // Switched off before the first wait, so a second tap cannot claim again during the animation.
  GetNode().Require<Button>().interactable = false;
  GetNode().Child("Notif").SetActive(false);
  GetNode().Child("Claim Button").SetActive(false);
  booster->GetNode().Child("Sparkles").Require<ParticleSystem>().Play();
  for (const Ref<RewardView>& reward : rewards) {
    ShowClaimed(*reward);
    // Each tick starts unseen and half as large again, then shrinks into place like a stamp.
    reward->icon->color = Color::White().WithAlpha(0);
    reward->icon->GetNode().SetLocalScale(1.5f);
  }
  co_await WaitSeconds(kStampDelay);
  for (const Ref<RewardView>& reward : rewards) {
    TweenAlpha(*reward->icon, 1, kStampSeconds);
    TweenScale(reward->icon->GetNode(), 1, kStampSeconds).SetEase(Ease::InExpo);
  }
  // The tweens are not awaited themselves, so this wait of the same length keeps the gold card
  // until they are done.
  co_await WaitSeconds(kStampSeconds);
  booster->sprite = Kit::SurfaceSprite(Surface::Card);
}

}  // namespace tilenook
