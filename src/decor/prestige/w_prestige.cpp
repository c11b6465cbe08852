/*
 * Lays out the prestige window, puts a marker on the bar for each tier and holds the window open
 * until the claimable ones have been clicked. canClaimCount drives this: AddMarker raises it,
 * OnRewardClick lowers it, and CheckCloseButton reads it. Button clicks also wait for hasFilled,
 * which is set when the bar's fill time is over. In a complete room the all-decor panel shows at
 * once if nothing can be claimed, and otherwise drops in after the last claim.
 */
#include "decor/prestige/w_prestige.h"

#include "decor/decor_manager.h"
#include "decor/decor_progress.h"
#include "decor/prestige/all_decor_prestige.h"
#include "decor/prestige/prestige_marker.h"
#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "frame/core.h"
#include "services/feedback/button_sound.h"
#include "services/text_helpers.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

// Left of the middle, to leave room for the last tier's wide bubble.
const Place kBar{{-92, -120}, {1300, 60}};
constexpr float kMarkerLift = 22;
constexpr float kCloseFadeSeconds = 0.5f;
constexpr float kPanelDropSeconds = 1;
constexpr float kShineSeconds = 2.5f;

bool IsRoomComplete() { return Utilities::CheckDecorCategoryComplete(CurrentRoom()); }

}  // namespace

void WPrestige::Build(Node& root) {
  // OnUpdate handles the back key instead, and lets it through only while the close button is
  // active.
  Controller().closableByPressingBack = false;
  // Added before the frame so that it is drawn behind it, which the drop in RevealAllDecorPanel
  // relies on.
  allDecorPrestige = AllDecorPrestige::Add(root, {0, -378});
  allDecorPrestige->GetNode().SetActive(false);

  Node& frame = Kit::AddWindowFrame(
      root, {.size = {1800, 740}, .title = {"prestige_title", "Prestige Rewards"}, .at = {0, 110}});
  windowRT = frame;
  closeBtn = frame.Child("close").Require<KitButton>();
  // CheckCloseButton fades the button through this group and requires it to be there.
  closeBtn->GetNode().Add<CanvasGroup>();
  Kit::AddLabel(
      frame, "Description", {{0, 200}, {1560, 116}}, Style::kBody.Sized(36),
      {"unlock_features_desc",
       "Nothing more fun than buying new types of furniture using your hard-earned Money. Remember, each "
       "type gives you a Prestige Point. Collect all the points and receive your Rewards here!"});
  Kit::AddSurface(frame, "Progress Panel", {{0, -76}, {1680, 416}}, Surface::Inset);
  fillBar = Kit::AddProgressBar(frame, "Fill Bar", kBar, true);
  Node& medal =
      Kit::AddIcon(fillBar->GetNode(), "Icon", {{-14, 0}, {150, 150}, Anchor::kLeft}, "prestige").GetNode();
  Kit::AddLabel(medal, "Balance", {{0, -100}, {150, 60}}, Style::kHeading.Sized(42));
}

void WPrestige::OnCreate() {
  const auto total = static_cast<float>(PrestigeManager::GetMaxPoints(CurrentRoom()));
  const auto shareOf = [total](int points) { return InverseLerp(0, total, static_cast<float>(points)); };
  const auto& tiers = Prestige().Tiers();
  // The address test finds the last tier only because the loop takes references; a copy would
  // never match back().
  for (const auto& tier : tiers) AddMarker(tier, shareOf(tier.reqPoint), &tier == &tiers.back());
  fillBar->GetNode().Child("Icon/Balance").Require<Label>().Show(Utilities::AddCommas(Prestige().Balance()));

  // A full bar takes one second.
  const float share = shareOf(Prestige().Balance());
  TweenNumber(*this, 0, share, share, [this](float value) {
    fillBar->SetValue(value);
  }).SetEase(Ease::Linear);
  // Same length as the fill. Until then OnButtonClick ignores every button, not just the close
  // button.
  DelayedCall(*this, share, [this] { hasFilled = true; }).Unscaled();

  // Must follow the loop above, since AddMarker does the counting.
  allDecorPrestige->GetNode().SetActive(IsRoomComplete() && canClaimCount < 1);
  // With no panel below it, the frame gives up its offset of 110 and returns to its anchor.
  if (!IsRoomComplete()) windowRT->GetRect().SetAnchoredPosition({});
  CheckCloseButton();
}

void WPrestige::AddMarker(const RoomRewardAndRequirement& tier, float share, bool isLast) {
  Node& node = Templates::Instantiate("DecorScene/BoosterTarget", windowRT.Get());
  node.name = "Tier " + std::to_string(tier.no);
  // The bar is centred on kBar.at, so a share of 0 lands at x = -92 - 650 = -742, a half at -92
  // and a full share at 558.
  node.GetRect().SetAnchoredPosition(kBar.at + Vec2{(share - 0.5f) * kBar.size.x, kMarkerLift});
  auto& marker = node.Require<PrestigeMarker>();
  marker.Show(tier, isLast);
  if (!Prestige().CanClaim(tier)) return;
  ++canClaimCount;
  // The tier is captured by value, so that the click doesn't depend on the table's row still being
  // there.
  marker.Offer([this, &marker, tier] { OnRewardClick(marker, tier); });
}

void WPrestige::OnRewardClick(PrestigeMarker& marker, const RoomRewardAndRequirement& tier) {
  // The count falls even if Claim returns false, so a refused claim doesn't keep the window open.
  --canClaimCount;
  PlayClickSound();
  StartRoutine(marker.PlayClaim());
  if (Prestige().Claim(tier)) Audio::PlaySound("Sounds/SFX/win_prize");
  Prestige().OnDisplayUpdated.Raise();
  if (canClaimCount <= 0 && IsRoomComplete()) {
    RevealAllDecorPanel();
  } else {
    CheckCloseButton();
  }
}

// It drops out from behind the window.
void WPrestige::RevealAllDecorPanel() {
  Node& panel = allDecorPrestige->GetNode();
  RectTransform& rect = panel.GetRect();
  const Vec2 place = rect.AnchoredPosition();
  // Starts above its resting place by 1/2.5 of its height, for example 120 for a height of 300.
  // The resting place has to be read first, as it is the target of the tween.
  rect.SetAnchoredPosition({place.x, rect.Size().y / 2.5f});
  panel.SetActive(true);
  TweenAnchoredMove(panel, place, kPanelDropSeconds).SetEase(Ease::OutBounce).OnComplete([this] {
    allDecorPrestige->Shine(kShineSeconds);
    CheckCloseButton();
  });
}

void WPrestige::CheckCloseButton() {
  Node& button = closeBtn->GetNode();
  const bool wasShown = button.IsActive();
  button.SetActive(canClaimCount <= 0);
  // From() runs the fade from 0 up to the present alpha. It plays only when the button goes from
  // hidden to shown, so repeated checks don't restart it.
  if (button.IsActive() && !wasShown) TweenAlpha(button.Require<CanvasGroup>(), 0, kCloseFadeSeconds).From();
}

void WPrestige::OnUpdate() {
  // The key is consumed first, so a press while the button is hidden is used up and not kept for
  // later.
  if (ConsumeBackKey() && closeBtn->GetNode().IsActive()) OnButtonClick("close");
}

void WPrestige::OnButtonClick(std::string_view button) {
  if (hasFilled) WindowBase::OnButtonClick(button);
}

void WPrestige::OnWindowClosed() { Core::Instance().tooltipManager->HideTooltipImmediately(); }

}  // namespace tilenook
