/*
 * Offers the player a power-up reward for watching an ad, through a button on the booster panel.
 * ShowBoosterAdsButton creates the button when the offer is due, and a click leads to Watch, which
 * installs the reward callback and opens the ad. When the reward is granted, a random head start
 * row is added to the level's used boosters, play continues and the button goes. The flag
 * hasWatchedBoosterAds keeps the offer from coming back.
 */
#include "rules/boosters/booster_ads.h"

#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "rules/boosters/booster_button.h"
#include "rules/boosters/booster_panel.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/tables/booster_data.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

// The comparison in IsDue is strict: at 26 there is still no offer, at 27 there can be one.
constexpr int kLevelsWithoutOffer = 26;
constexpr float kGrowSeconds = 0.5f;
constexpr float kRestSeconds = 1;

// One round takes two seconds: one at rest, half a second growing and half a second settling back
// to the normal scale.
void Pulse(Node& button) {
  TweenSequence(button)
      .AppendInterval(kRestSeconds)
      .Append(TweenScale(button, 1.2f, kGrowSeconds))
      .Append(TweenScale(button, 1, kGrowSeconds).SetEase(Ease::OutBounce))
      .SetLoops(kEndless);
}

const BoosterDataRow* DrawHeadStart() {
  std::vector<const BoosterDataRow*> rows;
  // Iterates by reference, so the collected pointers lead into the table itself and stay good
  // after this function returns.
  for (const BoosterDataRow& row : BoosterData::Instance().Rows) {
    if (row.IsHeadStart()) rows.push_back(&row);
  }
  return Utils::GetRandom(rows);
}

}  // namespace

void BoosterAds::BuildButton(Node& node) {
  node.GetRect().SetSize({140, 140}).SetAnchoredPosition({176, 0});
  node.Add<Image>(Kit::WindowSprite("yellow_round_btn_on"));
  // The builder is static and has no instance to capture, so the click looks up main when it
  // happens.
  Kit::MakeButton(node, [] { main->Watch(); });
  Kit::AddIcon(node, "Prize", {{0, 10}, {108, 108}}, "double_bomb");
  Node& sign =
      Kit::AddPicture(node, "Ad", {{0, -62}, {72, 72}}, "AllScene/AllScene/blue_round_btn_on").GetNode();
  Kit::AddPicture(sign, "Glyph", {{0, 4}, {46, 46}}, "AllScene/AllScene/glyph_video");
  node.AddChild("Shine").Add<ParticleSystem>(ParticleSpec{.sprites = {"AllScene/AllScene/sparkle"},
                                                          .rate = 4,
                                                          .duration = 1,
                                                          .looping = true,
                                                          .shape = EmitterShape::Ring,
                                                          .area = {1.2f, 1.2f},
                                                          .lifetime = 0.7f,
                                                          .size = {0.25f, 0.45f},
                                                          .sizeOverLife = {0, 1, 0}});
}

bool BoosterAds::IsDue() const {
  return SaveManager::publicData().currentLevelPlayed > kLevelsWithoutOffer && !hasWatchedBoosterAds &&
         !Core::Instance().IsSpenderBaseOnStatus() &&
         WrapperClass::IsAdReady(AdsID::Helper, AdsTarget::BoosterAdsHelper);
}

void BoosterAds::ShowBoosterAdsButton() {
  // A button that still stands blocks a second one, so repeated calls are harmless.
  if (boosterAdsGO || !IsDue()) return;
  Node& button = Templates::Instantiate(kButtonTemplate, &BoosterPanel::main->GetNode());
  boosterAdsGO = button;
  button.name = "booster_ad";
  button.SetLocalScale(0);
  // The pulse waits for the entrance to finish, because both animate the scale of the same node.
  TweenScale(button, 1, kGrowSeconds).SetEase(Ease::OutBounce).OnComplete([&button] { Pulse(button); });
}

void BoosterAds::HideBoosterAdsButton() {
  if (boosterAdsGO) boosterAdsGO->Destroy();
}

void BoosterAds::Watch() {
  if (!BoosterButton::IsBoardReady()) return;
  PlayClickSound();
  // Installed before the ad is shown, so that the reward finds its handler however soon it comes.
  WrapperClass::OnRewardGranted = IfAlive([this] { OnBoosterAdsGranted(); });
  WrapperClass::ShowAd(AdsID::Helper, AdsTarget::BoosterAdsHelper);
  // Set when the ad is requested, not when the reward arrives, so IsDue refuses from here on
  // whatever the outcome.
  hasWatchedBoosterAds = true;
}

void BoosterAds::OnBoosterAdsGranted() {
  // Added before Continue, so that the row is already in the list when play resumes.
  LevelData::Instance().usedBoosterID.push_back(DrawHeadStart());
  SessionAssistant::main->Continue();
  HideBoosterAdsButton();
  LevelData::AddLevelSpendingData(LevelSpendingType::HeadstartBoosterAds, 1);
  WrapperClass::LogEvent("Watch Boooster Ads");
}

}  // namespace tilenook
