/*
 * Takes the weekend event through its states: announced on Thursday, open from Friday to Sunday,
 * then over. Enter starts the game with a saved progress merged over defaults, and the other
 * helpers open the event window, start a stage and win it. Stages cost tokens, which the code
 * calls bypasses, and reaching a target opens a chest. The tests compare the save, the open
 * windows and the texts on screen, often across several runs that share one save.
 */
#include "board/level/level_data.h"
#include "events/weekend/event_bypass.h"
#include "events/weekend/w_open_event_box.h"
#include "events/weekend/weekly_event.h"
#include "frame/rewards/regular_items.h"
#include "rules/level_rule.h"
#include "support/game/analytics_log.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr int kThursday = 24;
constexpr int kFriday = 25;  // of a week with the first set of stages
const std::string kWindow = "AllScene/WWeeklyEvent";
const std::string kChest = "Decor/WOpenEventBox";

class WeekendTest : public EventTest {
 protected:
  WeekendTest() {
    // Clock and rewards are set before any start, and a test that needs another day overrides the
    // clock before calling Enter. The targets 3, 7 and 10 are what the chest and check point
    // expectations below rest on.
    options.clock = January(kFriday);
    Configure(R"({"WERewards": [{"target": 3, "rewardString": "100 money|2 gem,2 gem"},
                                {"target": 7, "rewardString": "200 money"},
                                {"target": 10, "rewardString": "500 money"}]})");
  }

  // `progress` holds members of this weekend's saved progress.
  void Enter(const std::string& progress = "{}", int level = 30) {
    Json player =
        ParseJson(R"({"private": {"e": 0, "f": 0, "eu": false, "ax": {"d": 5, "i": 1895788800000}}})");
    player["public"]["b"] = level;
    // A merge patch replaces only the members it names and swaps arrays whole, so "{}" keeps the
    // defaults.
    player["private"]["ax"].merge_patch(ParseJson(progress));
    StartReturning(PrintJson(player));
    Do("hub");
  }
  void OpenWeekendWindow() {
    // While the event runs its window pops up by itself, so pop-ups are cleared before the button
    // is pressed.
    SkipPopUps();
    Press("weekend");
    Wait(1);
  }
  void StartStage() {
    Press("Frame/play");
    Wait(1);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(OpenWindows(), Paths{"Decor/WHeadStartBooster"});
    Press("Frame/play");
    AwaitScene("Match3Scene");
  }
  void Win() {
    Level().rule->Complete();
    // Taps one fixed point once a second until the hub exists. The cap of 60 keeps a stuck win
    // sequence from looping for ever, and AwaitScene then has the last word.
    for (int taps = 0; taps < 60 && !DecorSceneController::Find(); ++taps) {
      Do("tap 640 600");
      Wait(1);
    }
    AwaitScene("DecorScene");
  }

  static WeeklyEventProgress SavedProgress() { return Saved().privateData.weeklyEventProgress.value(); }
};

class WeekendSourceTest : public WeekendTest, public testing::WithParamInterface<std::string> {
 protected:
  WeekendSourceTest() { timeSource = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Source, WeekendSourceTest, testing::Values("device", "none"),
                         [](auto info) { return info.param; });

// Unlike the weekday quests, the event also runs without a time source, but then with level set 0
// instead of 1.
TEST_P(WeekendSourceTest, AWonStageReachesAChestThatPaysOnceAndTheNextWeekendStartsAfresh) {
  EarlierRun(
      [&] {
        Enter(R"({"a": 2, "f": [false]})");
        AnalyticsLog& analytics = AnalyticsLog::Attach();
        ASSERT_TRUE(PopsUp(kWindow));
        EXPECT_EQ(WeeklyEvent::Current().levelSet, GetParam() == "device" ? 1 : 0);
        StartStage();
        // The token is taken and saved when the stage starts, not when it is lost: 5 becomes 4.
        // The win gives it back, so the next run finds 5.
        EXPECT_EQ(SavedProgress().currentBypass, 4);
        EXPECT_EQ(Moves(), WeeklyEvent::Current().leveling->Design(2).movesCount);
        Win();
        Do("until " + kChest);
        Wait(6);
        // Back must not dismiss a chest that is still unclaimed.
        Back();
        ASSERT_EQ(OpenWindows(), (Paths{kWindow, kChest}));
        // Directly, so that the second press gets past the closing window's own block on taps.
        auto* chest = FindObjects("ok").at(0)->GetInParents<WOpenEventBox>();
        ASSERT_TRUE(Do("tap ok")["tappable"]);
        chest->OnButtonClick("ok");
        // Two presses, one claim. The run is killed right afterwards, so the next one proves that
        // the payment was already saved.
        EXPECT_THAT(analytics.names, Contains("Claim WeeklyEvent Reward").Times(1));
      },
      Ending::Killed);
  EarlierRun([&] {
    // Sunday of the same weekend: the window opens without a chest, since the reward for target 3
    // is marked as claimed.
    ReturnOn(kFriday + 2);
    OpenWeekendWindow();
    EXPECT_EQ(OpenWindows(), Paths{kWindow});
    EXPECT_EQ(Own().totalCoins, 100);
    EXPECT_EQ(Own().totalGems, 2);
    // A stage win touches neither lives nor the count of ordinary levels, which stays at 30.
    EXPECT_EQ(Own().lives, 5);
    EXPECT_EQ(Saved().publicData.currentLevelPlayed, 30);
    EXPECT_EQ(SavedProgress().currentLevel, 3);
    EXPECT_EQ(SavedProgress().currentBypass, 5);
    // One flag for each target: 3 has been reached, 7 and 10 have not.
    EXPECT_THAT(SavedProgress().rewardClaimed, ElementsAre(true, false, false));
    EXPECT_EQ(Saved().weeklyEventFailCount->at(2), 8);
  });
  // The next Friday starts at stage 0, with claims and fail counts cleared.
  ReturnOn(kFriday + 7);
  EXPECT_EQ(SavedProgress().currentLevel, 0);
  EXPECT_THAT(SavedProgress().rewardClaimed, ElementsAre(false, false, false));
  EXPECT_THAT(*Saved().weeklyEventFailCount, testing::Each(0));
}

TEST_F(WeekendTest, ItIsAnnouncedOnThursdayAndRunsFromFridayToSunday) {
  using enum EventStatus;
  // The seven days run from Monday the 21st to Sunday the 27th. Monday still reports the past
  // event as expired.
  int day = kFriday - 4;
  for (const EventStatus status :
       {Expired, NotReady, NotReady, Countdown, OnProgress, OnProgress, OnProgress}) {
    // The trace takes the day before `day++` below moves it on, so a failure names the day under
    // test.
    SCOPED_TRACE(day);
    options.clock = January(day++);
    EarlierRun([&] {
      Enter();
      EXPECT_EQ(WeeklyEvent::Current().Status(), status);
      // The window pops up only while the event runs, whereas the hub button already shows during
      // the countdown.
      EXPECT_EQ(PopsUp(kWindow), status == OnProgress);
      SkipPopUps();
      EXPECT_EQ(IsShown("weekend"), status == OnProgress || status == Countdown);
    });
  }
}

TEST_F(WeekendTest, ARunningGameSeesItOpenAndEnd) {
  options.clock = January(kThursday);
  Enter();
  OpenWeekendWindow();
  EXPECT_THAT(Texts(), Contains(StartsWith("Starts in : 13h")));
  Press("Frame/play");
  EXPECT_TRUE(IsShown("play/Lock"));

  // One day passes the 13 hours left on Thursday and leaves 2 days and 13 hours of the event. The
  // three days skipped later go beyond its end with the window still open.
  Do("skip 86400");
  Wait(2);
  EXPECT_THAT(Texts(), Contains(StartsWith("Time left : 2d 13h")));
  EXPECT_FALSE(IsShown("play/Lock"));

  Do("skip 259200");
  Wait(2);
  Press("Frame/play");
  EXPECT_THAT(Texts(), Contains("This event has ended"));
  Back();
  Wait(1);
  EXPECT_EQ(OpenWindows(), Paths{});
  EXPECT_FALSE(IsShown("weekend"));
}

TEST_F(WeekendTest, TheButtonIsHiddenThenLockedBeforeItUnlocks) {
  Enter("{}", 19);
  EXPECT_FALSE(PopsUp(kWindow));
  EXPECT_FALSE(IsShown("weekend"));
  // At 19 levels won the button is missing. At 29 it is there, but pressing it opens no window and
  // only names the level.
  SaveManager::publicData().currentLevelPlayed = 29;
  OpenWeekendWindow();
  EXPECT_EQ(OpenWindows(), Paths{});
  EXPECT_THAT(Texts(), Contains("Unlocks at level 31"));
}

TEST_F(WeekendTest, LosingTheLastTokenFallsBackToTheCheckPointAndGemsRefill) {
  Enter(R"({"a": 5, "d": 1, "f": [true]})");
  ASSERT_TRUE(PopsUp(kWindow));
  StartStage();
  RunOutOfMoves();
  EXPECT_TRUE(IsShown("Weekly Event Warning"));
  Press("giveup");
  AwaitScene("DecorScene");
  ASSERT_EQ(OpenWindows(), Paths{kWindow});
  // Lost on stage 5, the player drops to 3, the highest target already reached. The failure is
  // still counted for stage 5.
  EXPECT_EQ(SavedProgress().currentLevel, 3);
  EXPECT_EQ(Saved().weeklyEventFailCount->at(5), 1);
  EXPECT_TRUE(IsShown("event_bypass/Cooldown"));

  // A refill costs 30 gems: with 29 the press changes nothing, with 30 it gives 5 tokens and
  // leaves 0 gems. That press only buys; it does not start the stage as well.
  Own().totalGems = 29;
  Press("Frame/play");
  EXPECT_EQ(EventBypass::CurrentBypass(), 0);
  Own().totalGems = 30;
  Press("Frame/play");
  EXPECT_EQ(SavedProgress().currentBypass, 5);
  EXPECT_EQ(Saved().privateData.totalGems, 0);
  EXPECT_EQ(OpenWindows(), Paths{kWindow});
}

TEST_F(WeekendTest, OnlyAnEmptyStockRefillsByWaiting) {
  Enter(R"({"d": 1})");
  OpenWeekendWindow();
  // Longer than a whole refill wait, yet nothing is added while one token is left.
  Do("skip 10000");
  Wait(2);
  ASSERT_EQ(EventBypass::CurrentBypass(), 1);
  EventBypass::Instance().ReduceBypass(1);
  // The wait starts when the stock reaches 0. After 8997 seconds it is still empty and after 9002
  // it holds 5, so the refill falls between the two.
  Do("skip 8995");
  Wait(2);
  EXPECT_EQ(EventBypass::CurrentBypass(), 0);
  Wait(5);
  EXPECT_EQ(SavedProgress().currentBypass, 5);
}

TEST_F(WeekendTest, GrantedTokensAddToTheSavedCountOrWaitForTheWindow) {
  options.clock = January(kThursday);
  Enter(R"({"d": 4})");
  // Before the event opens the 3 tokens are set aside and the saved 4 stays. On Friday 2 more go
  // straight in, making 6, and opening the window adds the 3 that waited, making 9. The count may
  // thus exceed the 5 of a refill.
  Utilities::AddRegular(Utilities::ParseRegular("3 event_bypass"));
  EXPECT_EQ(SavedProgress().currentBypass, 4);

  Do("skip 86400");
  Utilities::AddRegular(Utilities::ParseRegular("2 event_bypass"));
  EXPECT_EQ(SavedProgress().currentBypass, 6);
  OpenWeekendWindow();
  EXPECT_EQ(SavedProgress().currentBypass, 9);
  EXPECT_EQ(Saved().privateData.pendingBypass, 0);
}

// Half an hour past midnight on a Thursday still belongs to the old set; one o'clock begins the
// next.
TEST(WeekendSets, ChangeOnThursdayAtOne) {
  EXPECT_EQ(WeeklyEvent::LevelSetAt({2026, 12, 17, 0, 30}), 3);
  EXPECT_EQ(WeeklyEvent::LevelSetAt({2026, 12, 17, 1}), 4);
  // Set numbers do not grow without end: two weeks after set 4 begins, set 1 is on.
  EXPECT_EQ(WeeklyEvent::LevelSetAt({2026, 12, 31, 1}), 1);
}

}  // namespace
}  // namespace tilenook
