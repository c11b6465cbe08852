/*
 * Runs the daily card game from the first pick to the closing of the window. `clickCount` holds
 * the picks left: a pick uses one up, and a watched ad gives one back. Prizes gather in
 * `itemGotString` and are paid and saved together by Claim, so before that the player owns nothing
 * and the day is not used up. Claim then turns the remaining cards from the same deck and closes
 * the window.
 */
#include "events/cards/w_daily_bonus.h"

#include <fmt/format.h>

#include <array>

#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "events/cards/bonus_card.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr int kCards = 5;
constexpr float kButtonsY = -265;
constexpr float kButtonsApart = 250;
constexpr float kSecondsBeforeClosing = 3;
// By the number of ads watched.
constexpr std::array kPickEvents = {"Click DailyLogin FirstCard", "Click DailyLogin SecondCard",
                                    "Click DailyLogin ThirdCard"};

// Stopping the old tweens matters here: a PopOut still running would hide the button again at its
// end.
void PopIn(Node& button, float x) {
  KillTweens(button);
  button.SetActive(true);
  button.GetRect().SetAnchoredPosition({x, kButtonsY});
  button.SetLocalScale(0);
  TweenScale(button, 1, 0.5f).SetEase(Ease::OutBounce);
}

// Swells for 0.2 seconds, calls `onShrink`, then shrinks for 0.3 and hides the button. The button
// can still be clicked meanwhile, so the handlers check the state themselves.
void PopOut(Node& button, Action onShrink = {}) {
  KillTweens(button);
  TweenSequence(button)
      .Append(TweenScale(button, 1.1f, 0.2f))
      .AppendCallback([onShrink] { Invoke(onShrink); })
      .Append(TweenScale(button, 0, 0.3f))
      .AppendCallback([&button] { button.SetActive(false); });
}

}  // namespace

void WDailyBonus::Build(Node& root) {
  Controller().closableByPressingBack = false;
  Node& frame = Kit::AddWindowFrame(root, {{1420, 800}, {"daily_bonus_title", "Daily Bonus"}, false});
  Node& table = Kit::AddPicture(frame, "Table", {{0, 62}, {1300, 470}}, "Events/cards/table").GetNode();
  for (int i = 0; i < kCards; ++i) {
    // Counts from the middle card, -2 to 2. Card 0 gets x = -492, y = 14 - 36 = -22 and a tilt of
    // 8 degrees, which makes an arch.
    const auto fan = static_cast<float>(i) - (kCards - 1) / 2.0f;
    BonusCard& card =
        BonusCard::Create(table, fmt::format("Card {}", i), {fan * 246, 14 - fan * fan * 9}, fan * -4);
    Kit::MakeButton(card.GetNode(), [this, &card] { OnCardClick(card); });
    cardItems.emplace_back(card);
  }
  infoText = Kit::AddLabel(frame, "Info", {{0, kButtonsY}, {1100, 100}}, Style::kHeading,
                           {"daily_bonus_info", "Pick a card!"})
                 .GetNode();
  adsButton =
      Kit::AddSignedButton(frame, "ads", {{}, {470, 140}}, Tone::Blue, "video", {"pick_again", "Pick Again"})
          .GetNode();
  claimButton = Kit::AddButton(frame, "claim", {{}, {420, 140}}, Tone::Green, {"claim", "Claim"}).GetNode();
  adsButton->SetActive(false);
  claimButton->SetActive(false);
}

void WDailyBonus::OnStart() { WrapperClass::LogEvent("Show DailyLogin Window"); }

void WDailyBonus::OnWindowOpen() {
  // Until the tutorial has been shown, it takes the place of the shaking cards.
  if (!Dialogues().IsDialogueShown(DialogueID::DailyLogin_Tutorial)) {
    return Dialogues().ShowDialogueIfMetRequirement(DialogueID::DailyLogin_Tutorial);
  }
  TweenPunchRotation(*infoText, 5, 0.8f, 5);
  // Each card starts 0.3 seconds after the one before, so the shake runs along the row.
  for (int i = 0; i < kCards; ++i) cardItems[i]->Shake(0.3f * static_cast<float>(i));
}

void WDailyBonus::OnWindowClosed() {
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

void WDailyBonus::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "ads") WatchAd();
  if (button == "claim") Claim();
}

void WDailyBonus::OnCardClick(BonusCard& card) {
  if (card.isTurned || clickCount == 0) return;
  PlayClickSound();
  --clickCount;
  // The prize is drawn at the click and is not tied to a card, so the choice of card has no effect
  // on the odds.
  itemGotString.push_back(deck.DrawPrize());
  card.Turn(itemGotString.back(), true);
  // The index is 0 before any ad and at most 2, the higher limit in CanOfferAd. Raising that limit
  // needs another name in the list.
  WrapperClass::LogEvent(kPickEvents.at(totalAdsWatched));

  infoText->SetActive(false);
  const bool offersAd = CanOfferAd() && WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::DailyBonus);
  if (offersAd) PopIn(*adsButton, -kButtonsApart);
  PopIn(*claimButton, offersAd ? kButtonsApart : 0);
}

bool WDailyBonus::CanOfferAd() const {
  // One extra pick for a spender and two for the others, so two or three picks in all.
  const int limit = Core::Instance().IsSpenderBaseOnStatus() ? 1 : 2;
  return clickCount == 0 && !prizeClaimed && totalAdsWatched < limit;
}

void WDailyBonus::WatchAd() {
  if (!CanOfferAd()) return;
  WrapperClass::OnRewardGranted = IfAlive([this] { AdsGranted(); });
  WrapperClass::ShowAd(AdsID::Neutral, AdsTarget::DailyBonus);
  WrapperClass::LogEvent("Watch DailyLogin Ads");
}

void WDailyBonus::AdsGranted() {
  // Asked again because the ad ends later: a second grant for the same ad finds a pick left and
  // does nothing.
  if (!CanOfferAd()) return;
  ++clickCount;
  ++totalAdsWatched;
  // Reads the count when the callback runs, so the hint stays hidden if the new pick has been used
  // by then.
  PopOut(*adsButton, [this] { infoText->SetActive(clickCount > 0); });
  PopOut(*claimButton);
  WrapperClass::LogEvent("Complete DailyLogin Video");
}

void WDailyBonus::Claim() {
  // With a pick still left, the exchange is not reached and the prize stays claimable. After a
  // claim, further clicks return here.
  if (clickCount > 0 || std::exchange(prizeClaimed, true)) return;
  Audio::PlaySound("Sounds/SFX/win_prize");
  PopOut(*adsButton);
  PopOut(*claimButton);
  // Server time, because CardDeck::IsOffered compares this date with the server's.
  SaveManager::privateData().lastDailyBonusShowed = GameTime::Server();
  Utilities::AddRegular(Utilities::ParseRegular(itemGotString), true, infoText->Position());
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Claim DailyLogin");
  StartRoutine(TurnTheRest());
}

Routine WDailyBonus::TurnTheRest() {
  // Runs after the last DrawPrize, so the cards shown here come from rows that the player did not
  // win.
  for (const Ref<BonusCard>& card : cardItems) {
    if (card->isTurned) continue;
    card->Turn(deck.DrawAny(), false);
    co_await NextFrame();
  }
  co_await WaitSeconds(kSecondsBeforeClosing);
  CloseWindow();
}

}  // namespace tilenook
