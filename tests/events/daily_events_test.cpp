/*
 * Plays the level of the day and the moves collector through wins, losses, locked levels, damaged
 * settings and changes of date. Tests first adjust the configuration and the level file, then call
 * Launch, which sets the clock, starts the game and waits in the hub. Runs inside EarlierRun leave
 * a save behind, and a later Launch without changes goes on from it. The helpers then lead from a
 * button through the booster window into the level and back, and each expects the screen the one
 * before it left.
 */
#include <regex>

#include "board/level/level_data.h"
#include "events/collector/moves_collector.h"
#include "events/daily/level_of_the_day.h"
#include "frame/debug/debug_grants.h"
#include "progression/tasks/task_manager.h"
#include "support/game/event_test.h"
#include "support/game/hub_test.h"
#include "ui/lives/life_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

LevelOfTheDay& Daily() { return LevelOfTheDay::Instance(); }
MovesCollector& Collector() { return MovesCollector::Instance(); }

// The using declaration makes Furnish public, so that a test built on another fixture can call it.
struct Rooms : HubTest {
  using HubTest::Furnish;
};

// The level of the day and the moves collector, with the other events switched off. 2030-01-11 is a Friday.
class DailyEventsTest : public EventTest {
 protected:
  DailyEventsTest() {
    options.fps = 30;
    options.level = Compile(kWonLevel);
    // A bar separates items inside a daily tier, while in the collector it pairs the two lists by
    // position: 10 moves pay 100 money, 25 pay 5 gems and 50 pay a hammer.
    Configure(R"({"tWE": false, "tMF": false, "tWW": false,
                  "LOTDRewards": ["10 money", "20 money|1 gem", "30 money|2 gem|1 hammer"],
                  "MCTarget": "10|25|50", "MCReward": "100 money|5 gem|1 hammer"})");
    ServeDaily(*options.level);
  }

  // A new run on that day of January. Without `changes` it goes on from the save.
  void Launch(int day, int hour, std::string_view changes = {}) {
    options.clock = January(day, hour);
    changes.empty() ? Start() : StartReturning(changes);
    LevelData::Instance().Init({.levelCount = 1000});
    // The variant has to be in place before the pop-up data is updated and before the first visit
    // to the hub.
    Core::Instance().popUpVariantValue = popUpVariant;
    Tasks().UpdateAutoPopupData();
    Do("hub");
    Wait(2);
  }

  // The first days' levels become this one.
  void ServeDaily(const std::string& level, int days = 31) {
    std::string sessions;
    // The days are told apart by position: day n uses session n - 1. With 10 days there is nothing
    // for the 11th.
    for (int day = 0; day < days; ++day) sessions += level.substr(level.find("<session"));
    Files::WriteAtomically(DataFile("LevelOfTheDayLevel.xml"), "<leveling>" + sessions + "</leveling>");
    LevelOfTheDay::TESTING_MODE = true;
  }

  void EnterFromDailyWindow() {
    Press("WLevelOfTheDay/Frame/play");
    EnterLevel();
  }

  void EnterLevel() {
    Do("until Decor/WHeadStartBooster");
    Wait(0.6);
    Press("WHeadStartBooster/Frame/play");
    AwaitScene("Match3Scene");
  }

  void Win() {
    Do("cell 0 0");
    Do("until \"Win Screen\" 120");
    Wait(1.5);
  }

  void GiveUp() {
    RunOutOfMoves();
    Press("giveup");
    // Free moves may be offered before the loss is final, and that offer has to be declined too.
    if (OpenWindows() == Paths{"Game/WFreeMoves"}) Press("WFreeMoves/Frame/quit");
  }

  void GoHome() {
    Do("tap 100 360");
    AwaitScene("DecorScene");
    Wait(3);
  }

  int popUpVariant = 1;
};

TEST_F(DailyEventsTest, WinsOnConsecutiveDaysClimbTheTiersAndAMissedDayStartsAgain) {
  // Changes are passed for the first win alone, where the window opens by itself. Later wins start
  // from the save and press the button.
  const auto winOn = [&](int day, int pay, std::string_view changes = {}) {
    Launch(day, 10, changes);
    if (!changes.empty()) {
      ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WLevelOfTheDay")) << "it introduces itself, once";
    } else {
      Press("level_of_the_day");
    }
    const int coins = Own().totalCoins;
    EnterFromDailyWindow();
    // Entering the level of the day must not cost a life.
    EXPECT_EQ(LifeManager::Instance().CurrentLives(), LifeManager::kMaxLives);
    EXPECT_EQ(Daily().currentLevelElement, day - 1);
    Win();
    EXPECT_TRUE(IsShown("Custom Result") && !IsShown("Star Result"));
    GoHome();
    EXPECT_EQ(Own().totalCoins, coins + pay) << "on day " << day;
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_FALSE(IsShown("level_of_the_day"));
  };
  // The run is killed right after the win, so the reward and the tier must already be in the save.
  EarlierRun([&] { winOn(8, 10, R"({"public": {"b": 100}, "private": {"eu": false}})"); }, Ending::Killed);
  EarlierRun([&] {
    Launch(8, 23);
    EXPECT_FALSE(IsShown("level_of_the_day")) << "a day pays once";
  });
  EarlierRun([&] { winOn(9, 20); });
  EarlierRun([&] { winOn(10, 30); });
  // The fourth win in a row stays on the third and last tier. The 12th and 13th are then skipped,
  // so the 14th pays 10 again.
  EarlierRun([&] { winOn(11, 30); });
  winOn(14, 10);
  // The normal level count must not move with five wins in the daily level.
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 100);
  EXPECT_EQ(Own().movesCollectorCurrentMovesCount, 0) << "Friday's level of the day does not count";
}

TEST_F(DailyEventsTest, EveryWayOfLosingCostsAChanceAndMoreAreSoldAfterTheThird) {
  ServeDaily(Compile(kLostLevel));
  EarlierRun(
      [&] {
        // The run is killed inside the level. The next one has to find that counted as a loss, or
        // quitting would be a free way out.
        Launch(8, 10, R"({"public": {"b": 100}, "private": {"f": 45}})");
        EnterFromDailyWindow();
      },
      Ending::Killed);
  options.ads = true;
  Launch(8, 11);
  SetSpender(false);
  Press("level_of_the_day");
  EXPECT_EQ(Own().levelofthedayLoseCounter, 1);

  EnterFromDailyWindow();
  GiveUp();
  EXPECT_EQ(Own().levelofthedayLoseCounter, 2);
  // After the second loss a retry is offered at once; after the third the player lands in the hub
  // with the daily window open.
  Press("WRetryLevel/Frame/play");
  Wait(1);
  AwaitScene("Match3Scene");
  GiveUp();
  AwaitScene("DecorScene");
  ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WLevelOfTheDay"));
  EXPECT_EQ(Own().levelofthedayLoseCounter, 3);

  Press("ads");
  Press("yes");
  Wait(5);
  // Watching an ad gives back one chance, and the save must show it.
  EXPECT_EQ(Saved().privateData.levelofthedayLoseCounter, 2);

  // Setting the losses directly avoids playing three more levels. The first press pays in gems and
  // clears the counter; the second finds 15 gems, so neither the counter nor the gems may change.
  LevelOfTheDay::SetLosses(3);
  Press("WLevelOfTheDay/Frame/play");
  EXPECT_EQ(Own().levelofthedayLoseCounter, 0);
  LevelOfTheDay::SetLosses(3);
  Press("WLevelOfTheDay/Frame/play");
  EXPECT_EQ(Own().levelofthedayLoseCounter, 3) << "15 gems are too few";
  EXPECT_EQ(Own().totalGems, 15);
  EXPECT_THAT(OpenWindows(), ElementsAre("Decor/WLevelOfTheDay"));

  // From 11 o'clock, 50000 seconds are almost 14 hours, which leads to shortly before one on the
  // 9th. That day's level has index 8.
  Do("skip 50000");
  Wait(1.1);
  EXPECT_EQ(Own().levelofthedayLoseCounter, 0) << "midnight has passed in the open window";
  EXPECT_EQ(Daily().currentLevelElement, 8);
}

TEST_F(DailyEventsTest, ADayThatWasNotWonKeepsTheTierOnlyFor24Hours) {
  Launch(8, 20, R"({"public": {"b": 100}})");
  Own().levelofthedayTierRewards = 2;
  // The skips add up. Ten hours after 20:00 on the 8th it is 6:00 on the 9th and the tier holds;
  // 36 more lead to 18:00 on the 10th, with the whole 9th passed unwon.
  for (const auto& [hours, tier] : {std::pair{10, 2}, {36, 0}}) {
    Do("skip " + std::to_string(hours * 3600));
    Wait(1.1);
    EXPECT_EQ(Own().levelofthedayTierRewards, tier) << hours;
  }
  Own().levelofthedayTierRewards = 2;
  DebugGrants::ResetCheatDate();
  EXPECT_EQ(Own().levelofthedayTierRewards, 0);
}

TEST_F(DailyEventsTest, BothShowLockedForTenLevels) {
  Launch(11, 10, R"({"public": {"b": 19}})");
  // The stored level is one below the number the player reads: 100 means level 101. The wait lets
  // the buttons refresh.
  const auto isShownAt = [&](int level, const std::string& button) {
    SaveManager::publicData().currentLevelPlayed = level;
    Wait(1.1);
    return IsShown(button);
  };
  EXPECT_FALSE(isShownAt(89, "level_of_the_day"));
  EXPECT_TRUE(isShownAt(99, "level_of_the_day"));
  Press("level_of_the_day");
  EXPECT_THAT(Texts(), Contains("Unlocks at level 101"));

  SaveManager::publicData().currentLevelPlayed = 19;
  // The collector's button is looked for in the window before a level, so that has to be open
  // first.
  Press("play");
  EXPECT_FALSE(isShownAt(19, "moves_collector"));
  EXPECT_TRUE(isShownAt(29, "moves_collector"));
  Press("moves_collector");
  EXPECT_THAT(Texts(), Contains("Unlocks at level 31"));
  EnterLevel();
  Win();
  // It is a Friday and moves were left over, but a locked collector must not count them.
  EXPECT_EQ(MovesCollector::CurrentMovesCount(), 0);
}

TEST_F(DailyEventsTest, ADamagedConfigurationLeavesOutOnlyWhatIsDamaged) {
  const std::string player = R"({"public": {"b": 100}, "private": {"br": 7, "bs": 1894348800000}})";
  EarlierRun([&] {
    // An unreadable target takes the reward in its place with it: "many" drops the 5 gems, so 50
    // keeps the hammer. 70 has no reward to pair with and goes as well.
    Configure(R"({"MCTarget": "10|many|50|70"})");
    ServeDaily(*options.level, 10);
    Launch(11, 10, player);
    EXPECT_FALSE(IsShown("level_of_the_day")) << "the levels end on the 10th";
    EXPECT_THAT(Collector().targetsMove, ElementsAre(10, 50));
    EXPECT_EQ(Collector().rewardsList.at(1).texture, "hammer");
  });
  EarlierRun([&] {
    ServeDaily(
        std::regex_replace(*options.level, std::regex(R"(moves_count="\d+")"), R"(moves_count="9999")"));
    Launch(11, 10, player);
    EXPECT_FALSE(IsShown("level_of_the_day")) << "a level that could not end";
  });
  EarlierRun([&] {
    ServeDaily(*options.level);
    // Configure replaces just the keys it names, so the 30 money checked below still comes from
    // the list in the constructor.
    Configure(R"({"MCTarget": ""})");
    Launch(11, 10, player);
    EXPECT_FALSE(Collector().IsAnyEventAvailable());
    EXPECT_EQ(Daily().rewardsList.at(0).amount, 30) << "a tier beyond the list is the last";
  });
  ServeDaily(*options.level);
  Configure(R"({"LOTDRewards": [], "MCTarget": "10"})");
  Launch(11, 10, player);
  EXPECT_FALSE(IsShown("level_of_the_day"));
  EXPECT_TRUE(Collector().IsAnyEventAvailable());
}

TEST_F(DailyEventsTest, TheShippedPackageHasALevelForTheLastDayOfALongMonth) {
  // From here the levels come from the shipped package instead of the file that ServeDaily wrote.
  LevelOfTheDay::TESTING_MODE = false;
  Launch(31, 10, R"({"public": {"b": 100}})");
  ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WLevelOfTheDay"));
  EnterFromDailyWindow();
  EXPECT_EQ(Level().design.number, 31);
}

TEST_F(DailyEventsTest, ThePopUpsOfTheOtherVariantLeadBackToTheHub) {
  popUpVariant = 2;
  Launch(11, 10, R"({"public": {"b": 100}, "private": {"ex": false}})");
  ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WMovesCollector"));
  Back();
  Wait(1);
  EXPECT_THAT(OpenWindows(), IsEmpty());
  // Closing the window must leave no invisible layer behind that would swallow taps on the hub.
  EXPECT_TRUE(Do("tap level_of_the_day")["tappable"].get<bool>());
  Do("hub");
  Wait(1);
  EXPECT_THAT(OpenWindows(), ElementsAre("Decor/WLevelOfTheDay")) << "on the second visit";
}

// Runs the collector's tests once with and once without server time. The collector has to work in
// both, while the level of the day is offered only with it.
class FridayTest : public DailyEventsTest, public testing::WithParamInterface<std::string> {
 protected:
  FridayTest() { timeSource = GetParam(); }
  static bool HasServerTime() { return GetParam() == "device"; }

  // Each leaves 19 moves.
  void WinANormalLevel() {
    Do("level");
    Win();
  }
};
INSTANTIATE_TEST_SUITE_P(Source, FridayTest, testing::Values("device", "none"),
                         [](auto info) { return info.param; });

TEST_P(FridayTest, SpareMovesPayEachTargetOnceAndStartAgainNextFriday) {
  EarlierRun([&] {
    // The player already holds 6 moves. Thursday's win must leave them alone, so Friday begins 4
    // short of the first target of 10.
    Launch(10, 23, R"({"public": {"b": 100}, "private": {"ex": false, "bt": 6, "f": 0}})");
    EXPECT_EQ(IsShown("level_of_the_day"), HasServerTime());
    WinANormalLevel();
    EXPECT_EQ(MovesCollector::CurrentMovesCount(), 6) << "on Thursday";
  });
  EarlierRun([&] {
    Launch(11, 10);
    Press("play");
    Wait(1.5);
    // Without server time the window does not come by itself and has to be opened.
    if (!HasServerTime()) Press("moves_collector");
    ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WMovesCollector"));
    EXPECT_THAT(Texts(), Contains("Collect a total of 4 remaining moves to get your reward!"));
    Press("WMovesCollector/Window/Frame/close");
    EnterLevel();
    Win();
    // 6 and the 19 of this win make 25, which reaches the first two targets together.
    EXPECT_EQ(MovesCollector::CurrentMovesCount(), 25);

    const int coins = Own().totalCoins;
    // The second press must pay nothing more; the coins are compared below.
    PressTwice("Target 0/Claim Button");
    Back();
    ASSERT_THAT(OpenWindows(), ElementsAre("Decor/WMovesCollector")) << "a reward still waits";
    EXPECT_FALSE(IsShown("close"));
    Press("\"Target 1\"");
    Back();
    EXPECT_THAT(OpenWindows(), IsEmpty());
    GoHome();
    EXPECT_EQ(Own().totalCoins, coins + 100);
    EXPECT_EQ(Own().totalGems, 5);
  });
  EarlierRun([&] {
    Launch(11, 23);
    WinANormalLevel();
    // 25 and 19 are 44, still short of 50, so no window appears. The next win would make 63, but
    // the count stops at the last target.
    EXPECT_THAT(OpenWindows(), IsEmpty());
    WinANormalLevel();
    EXPECT_EQ(MovesCollector::CurrentMovesCount(), 50);
    Press("\"Target 2\"");
    EXPECT_THAT(Saved().privateData.movesCollectorClaimList, ElementsAre(true, true, true));
    EXPECT_FALSE(Collector().IsCounting());
  });
  // Another Friday begins, so both the count and the claims must be cleared.
  Launch(18, 1);
  EXPECT_EQ(MovesCollector::CurrentMovesCount(), 0);
  EXPECT_THAT(Own().movesCollectorClaimList, ElementsAre(false, false, false));
  Do("skip 86400");
  WinANormalLevel();
  EXPECT_EQ(MovesCollector::CurrentMovesCount(), 0) << "on Saturday";
}

TEST_F(DailyEventsTest, EverySecondFinishedRoomRaisesTheCollectorsMoneyAndGemsOnce) {
  // The braces matter: empty changes would make Launch go on from a save.
  Launch(11, 10, "{}");
  const auto amountsAfter = [](int room) {
    Rooms::Furnish(room);
    // The bonus is tried after each room, yet may be added only once per pair. One room changes
    // nothing, the second adds 50 money and 1 gem, and the third adds nothing; the hammer stays at
    // 1.
    Collector().TryAddRewardBonus();
    std::vector<int> amounts;
    for (const RegularData& reward : Collector().rewardsList) amounts.push_back(reward.amount);
    return amounts;
  };
  EXPECT_THAT(amountsAfter(0), ElementsAre(100, 5, 1));
  EXPECT_THAT(amountsAfter(1), ElementsAre(150, 6, 1));
  EXPECT_THAT(amountsAfter(2), ElementsAre(150, 6, 1));
}

}  // namespace
}  // namespace tilenook
