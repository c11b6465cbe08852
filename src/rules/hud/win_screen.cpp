/*
 * Builds the screen of a won level hidden and lets its caller play it piece by piece: open, show a
 * star or a custom result, show the earnings, perhaps offer to double them, and at last allow
 * leaving. Open locks the buttons and AllowLeaving unlocks them, so the steps between cannot be
 * cut short by a tap. Leaving goes through SessionAssistant, while the ad button pays the offered
 * coins a second time through a callback.
 */
#include "rules/hud/win_screen.h"

#include "board/scene/session_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "events/daily/custom_result.h"
#include "events/quests/quest_look.h"
#include "frame/core.h"
#include "rules/hud/confetti.h"
#include "rules/hud/curtain.h"
#include "rules/score/score_stars.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCountSeconds = 1;
constexpr int kCoinsPerChime = 10;
constexpr float kMakeWaySeconds = 0.3f;

// The three stars of the level's score, small under the prize.
void AddRating(Node& parent) {
  Node& row = Kit::AddGroup(parent, "Rating", {{0, -135}});
  auto& rating = row.Add<ScoreStar>();
  for (int i = 0; i < 3; ++i) {
    const Place place{{static_cast<float>(i - 1) * 84, 0}, {84, 84}};
    // The earned star lies exactly over the faint empty one, so showing or hiding it is enough to
    // show the rating. The three stand at x of -84, 0 and 84.
    Kit::AddPicture(row, "Empty", place, "AllScene/AllScene/star_inactive").SetAlpha(0.35f);
    rating.stars.at(i) = Kit::AddPicture(row, "Earned", place, "AllScene/AllScene/star_active").GetNode();
  }
}

ClipPlayer& AddStarResult(Node& parent) {
  Node& node = Kit::AddGroup(parent, "Star Result", {});
  node.SetActive(false);
  Kit::AddRays(node, "Rays", {{0, 125}, {1050, 1050}});
  Kit::AddPicture(node, "Star", {{0, 125}, {440, 440}}, "M3/hud/big_star");
  Kit::AddRibbon(node, "Title", {{0, 425}, {860, 190}}, {"awesome", "Awesome!"});
  AddRating(node);
  AddConfetti(node, {0, 100}, 0.35f);
  // The sway begins at rotation 0, where the first clip leaves the star, so it can be queued
  // behind that clip without a jump.
  return node.Add<ClipPlayer>()
      .Add(Clip("star result")
               .Scale("Star", {{0, 0}, {0.4f, 1.3f, Ease::OutQuad}, {0.85f, 1, Ease::OutBounce}})
               .Rotation("Star", {{0, 216}, {0.5f, 0, Ease::OutCubic}})
               .Scale("Rays", {{0.25f, 0}, {0.7f, 1, Ease::OutCubic}})
               .Scale("Title", {{0.15f, 0}, {0.55f, 1, Ease::OutBack}})
               .Scale("Rating", {{0.5f, 0}, {0.85f, 1, Ease::OutBack}}))
      .Add(Clip("sway")
               .Rotation("Star", {{0, 0}, {0.8f, 4, Ease::OutSine}, {2.4f, -4}, {3.2f, 0, Ease::InSine}})
               .Looping());
}

}  // namespace

WinScreen& WinScreen::Build(Node& parent) {
  Node& node = Kit::AddLayer(parent, "Win Screen");
  node.SetActive(false);
  auto& screen = node.Add<WinScreen>();
  screen.quitBlackBG = Kit::MakeButton(AddCurtain(node, "continue"));
  // The button is the curtain itself, which should not shrink under a tap.
  screen.quitBlackBG->squashes = false;
  screen.starAnimation = AddStarResult(node);
  screen.customResult = CustomResult::Create(node);
  screen.earnedText = Kit::AddLabel(node, "Earned", {{0, -265}, {700, 150}}, Style::kOutlined.Sized(108));
  screen.completeInfoText = Kit::AddLabel(node, "Info", {{0, -440}, {1000, 80}}, Style::kOnDark.Sized(52),
                                          {"tap_to_continue", "Tap to continue"});

  Node& buttons = Kit::AddGroup(node, "Buttons", {{0, -440}});
  buttons.SetActive(false);
  screen.buttonsContainerRT = buttons;
  screen.decorButton =
      Kit::AddButton(buttons, "decor", {{-250, 0}, {460, 140}}, Tone::Green, {"level_go_home", "Decorate"});
  screen.watchAdsButton = Kit::AddButton(buttons, "ads_coin", {{250, 0}, {460, 140}}, Tone::Blue,
                                         {"level_double_money", "Watch ad: x2"});
  return screen;
}

void WinScreen::Open() {
  for (const Ref<Button>& button : {quitBlackBG, decorButton, watchAdsButton}) button->interactable = false;
  completeInfoText->GetNode().SetActive(false);
  GetNode().SetActive(true);
}

void WinScreen::PlayStar() {
  starAnimation->GetNode().SetActive(true);
  starAnimation->Play("star result");
  starAnimation->Queue("sway");
}

void WinScreen::PlayCustomResult() {
  customResult->GetNode().SetActive(true);
  customResult->InitReward();
  customResult->PlayCustomResultAnimation();
  customResult->StartTweenReward();
}

void WinScreen::ShowEarned(std::string_view icon, int amount) {
  // An empty text marks the first amount, and only that one pops in. The count in PayAgain comes
  // through here on each tween update and would otherwise restart the pop every time.
  if (earnedText->GetText().empty()) {
    TweenScale(earnedText->GetNode(), 0, 0.4f).From().SetDelay(0.6f).SetEase(Ease::OutBack);
  }
  earnedText->Show(Utilities::GetIcon(icon) + " " + Utilities::AddCommas(amount));
}

// Has to come before AllowLeaving, which looks at whether the buttons are active to choose between
// them and the tap anywhere.
void WinScreen::OfferDouble(int coins) {
  offeredCoins = coins;
  buttonsContainerRT->SetActive(true);
}

void WinScreen::MakeWay() {
  // The curtain is left out, so it goes on covering the scene. The target is a position and not a
  // distance, so a second call moves nothing further.
  for (Node* part : {&starAnimation->GetNode(), &earnedText->GetNode(), &completeInfoText->GetNode(),
                     buttonsContainerRT.Get()}) {
    TweenAnchoredMoveX(*part, QuestLook::kWindowShift, kMakeWaySeconds);
  }
}

void WinScreen::AllowLeaving() {
  decorButton->interactable = watchAdsButton->interactable = true;
  // With the offer on screen the curtain stays locked, so a stray tap cannot throw the offer away.
  if (buttonsContainerRT->IsActive()) return;
  quitBlackBG->interactable = true;
  completeInfoText->GetNode().SetActive(true);
  // Starting from 0, the endless yoyo fades the hint in for a second and out for the next.
  completeInfoText->SetAlpha(0);
  TweenAlpha(*completeInfoText, 1, kBlinkSeconds).SetLoops(kEndless, Loop::Yoyo);
}

void WinScreen::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // Both the curtain and the decor button end here, as any name but the ad's means leaving.
  if (button != "ads_coin") return SessionAssistant::main->Quit();
  // Set before the ad is shown, so that the reward finds it. IfAlive drops the call if this screen
  // is gone by then.
  WrapperClass::OnRewardGranted = IfAlive([this] { PayAgain(); });
  WrapperClass::ShowAd(AdsID::Neutral, AdsTarget::LevelCompleteBonus);
}

void WinScreen::PayAgain() {
  // Taking the offer clears it, so a second grant pays nothing. Zero also stands for an offer that
  // was never made.
  const int coins = std::exchange(offeredCoins, 0);
  if (coins == 0) return;
  // The coins are added at once, and the count below is only for show. An offer of 50 adds 50,
  // while the label runs from 50 to 100.
  Core::Instance().coinsManager->Add(coins);
  WrapperClass::LogEvent("Watch LevelComplete Ad");
  watchAdsButton->GetNode().SetActive(false);
  // With the ad button gone, the remaining one slides from -250 to the middle.
  TweenAnchoredMoveX(decorButton->GetNode(), 0, 0.3f);

  const auto from = static_cast<float>(coins);
  TweenNumber(*this, from, 2 * from, kCountSeconds, [this, last = coins](float value) mutable {
    const int amount = RoundToInt(value);
    // Chimes when the amount enters another ten: 59 to 60 sounds, 60 to 64 does not, and an update
    // that jumps from 58 to 81 sounds once.
    if (std::exchange(last, amount) / kCoinsPerChime != amount / kCoinsPerChime) {
      Audio::PlaySound("Sounds/SFX/prize_tween");
    }
    ShowEarned("money", amount);
  });
}

}  // namespace tilenook
