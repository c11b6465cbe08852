/*
 * Shows the daily level and leads into it. Build lays out the parts, OnCreate fills them and
 * starts a refresh that repeats every second, and Refresh draws everything that can change from
 * the state in LevelOfTheDay. Clicks either go on to the booster window, or buy or earn back
 * chances after the third loss. The window keeps no copy of the progress, so after each change it
 * is enough to call Refresh.
 */
#include "events/daily/w_level_of_the_day.h"

#include "board/level/level_data.h"
#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/tables/client_room_data.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/storage/resources.h"
#include "events/daily/level_of_the_day.h"
#include "events/daily/loss_marks.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/parts.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// Centre of the right-hand column; ShowPlayButton moves the buttons around it too.
constexpr float kColumnX = 300;
constexpr float kColumnWidth = 720;
constexpr float kButtonY = -315;
constexpr float kRewardSpacing = 215;

SpriteRef ClientPicture() {
  const ClientRoomData& rooms = ClientRoomData::Instance();
  const ClientRoomRowRef row = rooms.Find(CurrentRoom());
  if (row && ClientRoomData::IsShipped(row->roomIdx)) {
    return Resources::LoadSprite("AllScene/Character/" + row->clientSprite);
  }
  // A room without a row, or whose picture has not been found, falls back to the fixed character
  // below.
  const SpriteRef downloaded = row ? rooms.FindClientSprite(row->clientSprite) : nullptr;
  return downloaded ? downloaded : Resources::LoadSprite("AllScene/Character/reraz");
}

std::string StatusLine(const LevelOfTheDay& daily) {
  // The order matters: IsPlayable is also false when there is no level for today, so that case
  // must be told apart before the day is called completed.
  if (!daily.Initialized || daily.currentActiveEvent->Status() != EventStatus::OnProgress) {
    return GetTranslationText("event_expired_desc", "This event is over");
  }
  if (!daily.IsPlayable()) return GetTranslationText("event_complete_desc", "You have completed this event");
  return Schedule::TimeLine(GetTranslationText("time_left", "Time left : {0}"),
                            LevelOfTheDay::LevelOfTheDayClass::GetEventTimeLeft());
}

}  // namespace

void WLevelOfTheDay::Open() {
  // Without a hub nothing opens.
  if (auto* hub = DecorSceneController::Find()) hub->OpenWithInterfaceOut("Decor/WLevelOfTheDay");
}

void WLevelOfTheDay::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1480, 940}, {"leveloftheday_txt", "Level Of The Day"}});

  Node& view =
      Kit::AddPicture(frame, "View", {{-385, -30}, {560, 720}}, "Events/daily/morning_view").GetNode();
  characterImage = Kit::AddPicture(view, "Character", {{-10, -30}, {456, 578}}, "");
  Kit::AddPicture(view, "Sill", {{0, -335}, {600, 80}}, "Events/daily/sill");
  Node& page = Kit::AddPicture(view, "Page", {{205, -250}, {180, 190}}, "Events/daily/day_page").GetNode();
  dayText = Kit::AddLabel(page, "Day", {{0, -16}, {130, 110}}, Style::kNumber.Sized(88));
  // Turned after the label is added, which as a child tilts along with the page.
  page.SetLocalRotation(-6);

  Kit::AddLabel(frame, "Description", {{kColumnX, 285}, {kColumnWidth, 110}}, Style::kBody.Sized(40),
                {"leveloftheday_desc", "Win every day, and the rewards keep growing!"});
  rewardRow = Kit::AddSurface(frame, "Rewards", {{kColumnX, 100}, {kColumnWidth, 240}}, Surface::Inset);
  lossMarks = LossMarks::Create(frame, {{kColumnX, -92}, {400, 124}});
  timeLeftText = Kit::AddCounter(frame, "Time", {{kColumnX + 10, -196}, {620, 62}}, "clock");
  AddButtons(frame);
  AddCheatRow(frame);
}

void WLevelOfTheDay::AddButtons(Node& frame) {
  playButton = Kit::AddButton(frame, "play", {{kColumnX, kButtonY}, {350, 150}}, Tone::Purple);
  lockIcon = Kit::AddIcon(playButton->GetNode(), "Lock", {{-20, -20}, {90, 90}, Anchor::kTopRight}, "lock")
                 .GetNode();
  adsButton = Kit::AddSignedButton(frame, "ads", {{kColumnX + 185, kButtonY}, {350, 150}}, Tone::Blue,
                                   "video", {"leveloftheday_one_more", "One more"})
                  .GetNode();
}

void WLevelOfTheDay::AddCheatRow(Node& frame) {
  Node& row = Kit::AddSurface(frame, "Cheat Row", {{-385, -440}, {300, 66}}, Surface::Pill);
  cheatElementText = Kit::AddLabel(row, "Element", {.size = {120, 60}}, Style::kOnDark);
  Kit::AddRoundButton(row, "cheatMin", {{-130, 0}, {90, 90}}, Tone::Blue, "left");
  Kit::AddRoundButton(row, "cheatPlus", {{130, 0}, {90, 90}}, Tone::Blue, "right");
}

void WLevelOfTheDay::OnCreate() {
  LevelData::Instance().currentLevelType = LevelType::LevelOfTheDay;
  characterImage->sprite = ClientPicture();
  // The whole cheat row, which is the label's parent.
  cheatElementText->GetNode().Parent()->SetActive(Settings::cheatActivate);
  ShowRewards();

  // Must come before the losses are read: an attempt abandoned yesterday is wiped with its day
  // instead of costing one of today's chances.
  LevelOfTheDay::Instance().CheckForNewDay();
  // Read before GetLevelLoseCount, which books the abandoned attempt and clears this flag. The
  // loss it adds is the one that falls onto its mark.
  const bool wasAbandoned = SaveManager::privateData().levelofthedayHasPlayedGame;
  lossMarks->Show(LevelOfTheDay::GetLevelLoseCount(), wasAbandoned);
  // It shows the same loss count again, which LossMarks ignores, so the fall goes on.
  Refresh();
  DelayedCall(*this, 1, [this] { Refresh(); }).SetLoops(kEndless);
}

void WLevelOfTheDay::ShowRewards() {
  for (int i = 0; i < rewardRow->ChildCount(); ++i) rewardRow->Child(i).Destroy();
  const std::vector<RegularData>& rewards = LevelOfTheDay::Instance().rewardsList;
  const auto count = static_cast<float>(Count(rewards));
  // Up to three cards keep the full 215; four share 720 - 40 = 680 and stand 170 apart. The lower
  // limit of 1 avoids dividing by zero for an empty list.
  const float spacing = std::min(kRewardSpacing, (kColumnWidth - 40) / std::max(count, 1.0f));
  float index = 0;
  for (const RegularData& reward : rewards) {
    // Centres the row on 0: three cards stand at -215, 0 and 215. The cards take 92 percent of the
    // spacing, which leaves the gaps.
    const Place place{{(index - (count - 1) / 2) * spacing, 0}, Vec2{spacing * 0.92f}};
    Node& card = Kit::AddSurface(*rewardRow, "Reward", place, Surface::Card);
    Kit::AddReward(card, "Item", {{0, 6}, place.size * 0.78f}).Show(reward);
    // Each card starts 0.1 seconds after the one before it, at 0.15, 0.25 and 0.35. The index
    // moves on here, after the place has been worked out from it.
    TweenScale(card, 0, 0.35f).From().SetDelay(0.15f + 0.1f * index++).SetEase(Ease::OutBack);
  }
}

void WLevelOfTheDay::Refresh() {
  LevelOfTheDay& daily = LevelOfTheDay::Instance();
  // Midnight can pass while the window is open, so the day is checked before anything is drawn
  // from it.
  daily.CheckForNewDay();
  timeLeftText->Show(StatusLine(daily));
  // The page shows the day of the month, from 1; the cheat label below shows the bare index, from
  // 0.
  dayText->Show(std::to_string(daily.currentLevelElement + 1));
  cheatElementText->Show(std::to_string(daily.currentLevelElement));
  lossMarks->Show(LevelOfTheDay::GetLevelLoseCount());
  // A failed day still counts as playable, because the button then sells chances.
  ShowPlayButton(daily.IsPlayable(), daily.IsPlayable() && LevelOfTheDay::IsFail());
}

void WLevelOfTheDay::ShowPlayButton(bool playable, bool failed) {
  playButton->interactable = playable;
  lockIcon->SetActive(!playable);
  playButton->SetTone(failed ? Tone::Cream : playable ? Tone::Purple : Tone::Grey);
  // Cleared first, since only the plain play state below has a pressed picture and the button is
  // reused for all states.
  playButton->pressedSprite = nullptr;
  if (failed) {
    playButton->label->Show("- " + Utilities::AddCommas(RESET_GEM) + Utilities::GetIcon("gem"));
  } else {
    playButton->label->Show(Phrase{"play", "Play"});
  }
  if (playable && !failed) {
    playButton->face->sprite = Kit::WindowSprite("hard_button_on");
    playButton->pressedSprite = Kit::WindowSprite("hard_button_off");
  }
  const bool offersAd = failed && WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::LevelOfTheDay);
  adsButton->SetActive(offersAd);
  // With an ad on offer the buttons stand at 300 - 185 = 115 and 300 + 185 = 485. Both are 350
  // wide, so 20 remains between them; without an ad the play button returns to the middle.
  playButton->GetNode().GetRect().SetAnchoredPosition({offersAd ? kColumnX - 185 : kColumnX, kButtonY});
}

void WLevelOfTheDay::OnButtonClick(std::string_view button) {
  WindowBase::OnButtonClick(button);
  if (button == "play") {
    Play();
  } else if (button == "ads") {
    OfferAd();
  } else if (button == "cheatPlus" || button == "cheatMin") {
    LevelOfTheDay::Instance().StepLevel(button == "cheatPlus" ? 1 : -1);
    // Stepping may change the tier, and Refresh does not redraw the rewards.
    ShowRewards();
    Refresh();
  }
}

void WLevelOfTheDay::Play() {
  // Asked again because the button may show a state up to a second old.
  if (!LevelOfTheDay::Instance().IsPlayable()) return;
  // One button does both jobs: with no chances left, the click buys them and the window stays
  // open.
  if (LevelOfTheDay::IsFail()) return BuyChances();
  CloseWindow([] { Windows().ShowWindow("Decor/WHeadStartBooster"); });
}

void WLevelOfTheDay::BuyChances() {
  // The losses are cleared only after the gems are paid; a refusal leaves everything as it was.
  if (!Core::Instance().gemsManager->TrySubtract(RESET_GEM, GemSpending::LevelOfTheDay, true)) {
    Audio::PlaySound("Sounds/SFX/button_denied");
    return;
  }
  LevelOfTheDay::SetLosses(0);
  WrapperClass::LogEvent("Reset Level of The Day");
  Audio::PlaySound("Sounds/SFX/life_gain");
  Refresh();
}

void WLevelOfTheDay::OfferAd() {
  const auto watch = [this] {
    // Set before the ad is shown, so the callback is in place when the reward comes.
    WrapperClass::OnRewardGranted = IfAlive([this] { GrantChance(); });
    WrapperClass::ShowAd(AdsID::Neutral, AdsTarget::LevelOfTheDay);
  };
  Windows().ShowWindow(
      "AllScene/WAdsConfirmation",
      WConfirmationData{.title = GetTranslationText("leveloftheday_txt", "Level Of The Day"),
                        .description = GetTranslationText("watch_ad_level_of_the_day",
                                                          "Watch a short ad to get 1 more chance??"),
                        .confirmAction = IfAlive(watch)});
}

// Sets the losses to 3 - 1 = 2 instead of subtracting one, so exactly one chance comes back even
// if a higher count was saved.
void WLevelOfTheDay::GrantChance() {
  // Midnight may have passed during the ad, and brought three chances of its own.
  if (LevelOfTheDay::IsFail()) LevelOfTheDay::SetLosses(LevelOfTheDay::kChances - 1);
  WrapperClass::LogEvent("Watch LOTD ad");
  Audio::PlaySound("Sounds/SFX/life_gain");
  Refresh();
}

void WLevelOfTheDay::OnWindowClosed() {
  // Brings back the interface that Open sent out.
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

}  // namespace tilenook
