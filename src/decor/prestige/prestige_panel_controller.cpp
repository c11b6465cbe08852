/*
 * Counts the prestige up in the top bar and keeps the claim hint in step with it. UpdateValue
 * moves valueDisplayed towards the balance, and each step passes through OnUpdateValue, which
 * picks the target, fills the bar, writes the text and refreshes the hint.
 */
#include "decor/prestige/prestige_panel_controller.h"

#include "decor/decor_manager.h"
#include "decor/decor_progress.h"
#include "decor/prestige/prestige_manager.h"
#include "services/feedback/button_sound.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kTopBarX = 1090;
constexpr float kFullBarSeconds = 3;

// The first tier above the balance, or else the last.
int NextTarget() {
  // Relies on tiers in rising order. With tiers at 3, 6 and 10, a balance of 6 gives 10, since a
  // tier just reached is not above it; a balance of 12 also gives 10. Without tiers the target is
  // 0.
  int target = 0;
  for (const RoomRewardAndRequirement& tier : Prestige().Tiers()) {
    target = tier.reqPoint;
    if (target > Prestige().Balance()) break;
  }
  return target;
}

}  // namespace

void PrestigePanelController::Build(Node& node) {
  auto& counter = node.Add<PrestigePanelController>();
  BuildLook(node, counter.type, kTopBarX);
  counter.text = node.Child("Text").Require<Label>();
  counter.text->SetStyle(Style::kOutlined.Sized(38));
  Kit::MakeButton(node, OnClick);

  Node& fill = Kit::AddLayer(node, "Fill");
  fill.GetRect().SetOffsets({30, 7}, {-7, -7});
  // Moved behind its siblings, so the text is drawn over the bar.
  fill.SetAsFirstSibling();
  counter.fill = fill.Add<Image>(Kit::WindowSprite("bar_yellow"));
  counter.fill->borderScale = 1.3f;

  Label& dot = Kit::AddBadge(node, "Notif", {112, 26});
  dot.Show("!");
  // The badge comes back as its label, so the parent is kept in order to switch the whole badge.
  counter.notif = dot.GetNode().Parent();
  counter.notif->SetLocalScale(0.7f);
  counter.claimText = Kit::AddLabel(node, "Claim Text", {{20, -60}, {220, 52}},
                                    Style::kOutlined.Sized(36).Colored(Palette::kGold), {"claim", "Claim"})
                          .GetNode();
}

GlobalPanelBase& PrestigePanelController::Manager() const { return Prestige(); }

void PrestigePanelController::OnClick() {
  PlayClickSound();
  Windows().ShowWindow("Decor/WPrestige");
}

void PrestigePanelController::UpdateView() {
  const bool canClaim = Prestige().CanClaimReward();
  notif->SetActive(canClaim);
  claimText->SetActive(canClaim);
}

void PrestigePanelController::UpdateValue() {
  // Stops a count still running, or two tweens would write valueDisplayed in turn.
  KillTweens(text);
  const auto from = static_cast<float>(valueDisplayed);
  const auto end = static_cast<float>(Prestige().Balance());
  // Only a rise is counted up; an equal or lower balance is shown at once.
  if (from >= end) {
    UpdateValueToActualTotalValue();
    return OnCompleteUpdateValue();
  }
  // At least 1, to keep the division below valid. With 10 categories, going from 4 to 6 takes 2 *
  // 3 / 10 = 0.6 seconds.
  const int maxPoints = std::max(PrestigeManager::GetMaxPoints(CurrentRoom()), 1);
  const float seconds = (end - from) * kFullBarSeconds / static_cast<float>(maxPoints);
  TweenNumber(*text, from, end, seconds,
              [this](float value) {
                valueDisplayed = value;
                OnUpdateValue();
              })
      .SetEase(Ease::OutSine)
      .OnComplete([this] { OnCompleteUpdateValue(); });
}

void PrestigePanelController::OnUpdateValue() {
  const int room = CurrentRoom();
  // Taken from the real balance and not from the number being counted, so the target holds still
  // during the count.
  int target = NextTarget();
  // Once every category is owned, the counter turns to variants: 20 of 30 bought reads "20 / 30",
  // whatever number the tween has just written.
  if (Utilities::CheckDecorCategoryComplete(room)) {
    const auto [bought, total] = Utilities::CountPricedVariants(room);
    valueDisplayed = bought;
    target = total;
  }
  fill->fillAmount = InverseLerp(0, static_cast<float>(target), static_cast<float>(valueDisplayed));
  text->Show(Utilities::AddCommas(valueDisplayed) + " / " + Utilities::AddCommas(target));
  UpdateView();
}

}  // namespace tilenook
