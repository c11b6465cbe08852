/*
 * Decides what follows a lost attempt and reports extra moves to analytics. Nearly everything here
 * branches on the current level type, which is read afresh from LevelData at each call. Giving up
 * first counts the loss, then checks whether another try can be paid for, and ends in a scene
 * change, a booster offer or the retry window. The loss picture and the purchase log follow the
 * same split between normal, weekly and daily levels.
 */
#include "ui/level/attempt.h"

#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "board/session/session_info.h"
#include "events/daily/level_of_the_day.h"
#include "events/daily/w_level_of_the_day.h"
#include "events/weekend/event_bypass.h"
#include "events/weekend/weekly_event.h"
#include "events/weekend/weekly_event_window.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/testing/testing_manager.h"
#include "services/analytics/wrapper_class.h"
#include "ui/lives/life_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

LevelType Type() { return LevelData::Instance().currentLevelType; }

// RouteAfterGivingUp asks this after CountLoss, so the answer already reflects whatever the loss
// has changed.
bool CanPayForAnotherTry() {
  if (Type() == LevelType::WeeklyEvent) return EventBypass::CurrentBypass() > 0;
  if (Type() == LevelType::LevelOfTheDay) return !LevelOfTheDay::IsFail();
  return LifeManager::Instance().CanPlay();
}

// Runs once the decor scene has loaded, so the window opens there and not over the board that is
// being left.
void ShowWhatRanOut() {
  if (Type() == LevelType::Normal) Windows().ShowWindow("Decor/WMoreLives");
  if (Type() == LevelType::WeeklyEvent) WeeklyEventWindow::Open();
  if (Type() == LevelType::LevelOfTheDay) WLevelOfTheDay::Open();
}

void LogWithProgress(std::string_view event, AnalyticsValues values) {
  values["Days Played"] = Core::Instance().timeManager->GetTotalDaysPlayed();
  values["PlayOn Count"] = SessionInfo::current->playOnCount;
  values["Sessions Today"] = SaveManager::playerData().todayTotalSession;
  WrapperClass::LogEvent(event, values);
}

// The level is taken from the text of the board's own label, so this can be called only while
// FieldAssistant::main exists.
AnalyticsValues NormalLevelValues() {
  return {{"Level", FieldAssistant::main->levelText->GetText()}, {"Level Type", std::string("normal")}};
}

}  // namespace

// The two event types keep their own count and leave before the save below. Only a normal level
// raises the two counters, and the free-moves window sizes its reward by the consecutive one.
void CountLoss() {
  if (Type() == LevelType::WeeklyEvent) WeeklyEvent::Instance().FailLevel();
  if (Type() == LevelType::LevelOfTheDay) LevelOfTheDay::FailLevel();
  if (Type() != LevelType::Normal) return;
  ++LevelData::Instance().currentLevelFailCount;
  ++SaveManager::playerData().consecutiveFailCount;
  SaveManager::SaveGame();
}

// Counts the loss itself, so a caller must not call CountLoss as well, or one attempt would be
// lost twice.
void RouteAfterGivingUp() {
  CountLoss();
  if (!CanPayForAnotherTry()) {
    Core::Instance().LoadScene(SceneID::DecorScene, {.onComplete = ShowWhatRanOut});
  } else if (const BoosterDataRow* offer = LevelData::Instance().CheckUseBoosterOffer()) {
    Windows().ShowWindow("Game/WUseBoosterOffer", offer);
  } else {
    ShowRetryWindow();
  }
}

void ShowRetryWindow() {
  Windows().ShowWindow(TestingManager::TESTING_BUILD() ? "Decor/WHeadStartBooster" : "Game/WRetryLevel");
}

Image& AddLossPicture(Node& parent, const Place& place) {
  Image& picture = Kit::AddPicture(parent, "Loss", place, "");
  if (Type() == LevelType::LevelOfTheDay) {
    picture.sprite = Kit::WindowSprite("lose_icon");
  } else {
    picture.sprite = Kit::WindowSprite(Type() == LevelType::WeeklyEvent ? "broken_bypass" : "broken_heart");
    // Place and text size follow the picture: at 200 by 200 the "-1" sits at (72, -52) in a 100 by
    // 100 box, with text of size 64. The level of the day has no such label.
    Kit::AddLabel(picture.GetNode(), "Amount", {place.size * Vec2{0.36f, -0.26f}, place.size * 0.5f},
                  Style::kOutlined.Sized(place.size.y * 0.32f))
        .Show("-1");
  }
  TweenPunchRotation(picture.GetNode(), 10, 0.9f, 5).SetDelay(0.2f);
  return picture;
}

// Purchases in the weekly event are not logged. A normal level and the level of the day differ in
// the event's name and in where the level value comes from.
void LogMovesBought() {
  if (Type() == LevelType::WeeklyEvent) return;
  const bool isNormal = Type() == LevelType::Normal;
  AnalyticsValues values = isNormal
                               ? NormalLevelValues()
                               : AnalyticsValues{{"Level", LevelOfTheDay::Instance().currentLevelElement}};
  values["Gems Left"] = SaveManager::privateData().totalGems;
  values["Purchases Made"] = static_cast<double>(SaveManager::privateData().moneySpent);
  LogWithProgress(isNormal ? "Buy Moves" : "Buy Moves LOTD", values);
}

void LogMovesFromAd() { LogWithProgress("Watch Ad Moves", NormalLevelValues()); }

}  // namespace tilenook
