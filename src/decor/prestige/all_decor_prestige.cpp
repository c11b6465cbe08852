/*
 * Shows how much of the current room's priced decor is bought, and pays the prize for owning it
 * all. Add builds the nodes and stores the references that OnCreate needs to fill the panel or
 * hide it. The one button checks the purchases anew at each tap, and either claims or closes the
 * window and opens the shop. The prestige manager decides and records a claim before anything here
 * is animated.
 */
#include "decor/prestige/all_decor_prestige.h"

#include "decor/decor_manager.h"
#include "decor/decor_progress.h"
#include "decor/decor_scene_controller.h"
#include "decor/prestige/prestige_manager.h"
#include "decor/shop/decor_shop_manager.h"
#include "decor/tables/client_room_data.h"
#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "frame/utilities/interface.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_base.h"

namespace tilenook {
namespace {

const Vec2 kSize{1500, 240};
constexpr float kFadeSeconds = 0.5f;
constexpr int kVariantsForSale = 3;

}  // namespace

AllDecorPrestige& AllDecorPrestige::Add(Node& parent, Vec2 at) {
  auto& panel = Kit::AddGroup(parent, "All Decor", {at, kSize}).Add<AllDecorPrestige>();
  Node& content = Kit::AddSurface(panel.GetNode(), "Content", {.size = kSize}, Surface::Panel);
  panel.allDecorBoughtGO = content;
  Node& stand = Kit::AddSurface(content, "Stand", {{-620, 6}, {180, 180}}, Surface::GoldCard);
  panel.prize = Kit::AddReward(stand, "Prize", {{0, 6}, {140, 140}});
  panel.clearIcon =
      Kit::AddPicture(stand, "Clear Icon", {{66, 52}, {96, 96}}, "AllScene/AllScene/clear_icon");
  panel.descText = Kit::AddLabel(content, "Description", {{-70, 50}, {860, 90}}, Style::kBody.Sized(38));
  panel.fillBar = Kit::AddProgressBar(content, "Fill Bar", {{-70, -36}, {820, 60}});
  panel.claimButton = Kit::AddButton(content, "all_decor", {{550, 2}, {310, 126}}, Tone::Blue, {"buy", "Buy"},
                                     [&panel] { panel.OnButtonClicked(); });
  panel.claimCG = panel.claimButton->GetNode().Add<CanvasGroup>();
  return panel;
}

void AllDecorPrestige::OnCreate() {
  if (Prestige().AllDecorRewards().empty()) return allDecorBoughtGO->SetActive(false);
  ShowPrize();
  descText->Show(ClientRoomData::Instance().isSeasonalRoom
                     ? Phrase{"prestige_all_decor_event",
                              "Buy all Furniture before event ends to claim a special prize!"}
                     : Phrase{"prestige_all_decor_regular", "Buy all Furniture to claim a special prize!"});

  const auto [bought, total] = Utilities::CountPricedVariants(CurrentRoom());
  // Until everything is bought, the button keeps the Buy look that Add gave it.
  if (bought == total) SetToClaimButton();
  fillBar->ShowCount(bought, total);
  const float share = fillBar->Value();
  // The final share is read back from the bar, which then refills from 0. The share is also the
  // time in seconds, so the speed is constant: 12 of 24 bought is 0.5, reached in half a second.
  fillBar->SetValue(0);
  TweenNumber(*this, 0, share, share, [this](float value) {
    fillBar->SetValue(value);
  }).SetEase(Ease::Linear);
  TweenAlpha(*claimCG, 0, share).From().SetEase(Ease::Linear);
}

void AllDecorPrestige::ShowPrize() {
  const std::vector<RegularData> rewards = PrestigeManager::RewardsOf(Prestige().AllDecorRewards());
  // The room has a prize here, but its text pays nothing that can be drawn, as with free decor, so
  // a furniture icon stands for it.
  if (rewards.empty()) {
    prize->icon->sprite = Kit::IconSprite("furniture");
  } else {
    prize->Show(rewards.front());
  }
  clearIcon->GetNode().SetActive(Utilities::HasClaimedAllDecorsReward(CurrentRoom()));
}

void AllDecorPrestige::SetToClaimButton() {
  claimButton->label->Show(Phrase{"claim", "Claim"});
  // False once the prize is claimed, so this one method gives both the green button before a claim
  // and the grey one after it.
  claimButton->interactable = Prestige().CanClaimAllDecor();
  claimButton->SetTone(claimButton->interactable ? Tone::Green : Tone::Grey);
}

void AllDecorPrestige::Shine(float seconds) {
  Utilities::AddShimmerEffect(*allDecorBoughtGO, 1, 0.2f, 0.6f);
  DelayedCall(*this, seconds, [this] { Utilities::RemoveShimmerEffect(*allDecorBoughtGO); }).Unscaled();
}

void AllDecorPrestige::OnButtonClicked() {
  PlayClickSound();
  if (PrestigeManager::CheckBoughtAllDecorVariant(CurrentRoom())) {
    OnClaimButtonClick();
  } else {
    ShowDecorItem();
  }
}

void AllDecorPrestige::ShowDecorItem() {
  // Finds the first category with fewer than three variants bought. With counts of 3, 3 and 1, it
  // passes 0 and 1 and opens the shop at category 2.
  for (int category = 0; category < PrestigeManager::GetMaxPoints(CurrentRoom()); ++category) {
    if (Utilities::GetBoughtDecorCount(CurrentRoom(), category) >= kVariantsForSale) continue;
    GetNode().GetInParents<WindowBase>()->CloseWindow();
    if (auto* hub = DecorSceneController::Find()) hub->decorShopManager->OnDecorShopItemClick(category);
    return;
  }
}

void AllDecorPrestige::OnClaimButtonClick() {
  // A refused claim ends here, with no sound and no animation.
  if (!Prestige().ClaimAllDecor()) return;
  Prestige().OnDisplayUpdated.Raise();
  Audio::PlaySound("Sounds/SFX/win_prize");
  claimButton->interactable = false;
  clearIcon->GetNode().SetActive(true);
  TweenAlpha(*clearIcon, 0, kFadeSeconds).From();
  // The fade-in from OnCreate may still be running on this group, and would fight the sequence
  // below over its alpha.
  KillTweens(claimCG);
  TweenSequence(*this)
      .Append(TweenAlpha(*claimCG, 0, kFadeSeconds))
      .AppendCallback([this] { SetToClaimButton(); })
      .Append(TweenAlpha(*claimCG, 1, kFadeSeconds));
}

}  // namespace tilenook
