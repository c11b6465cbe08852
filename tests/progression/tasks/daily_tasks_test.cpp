/*
 * Follows the daily tasks from counted statuses to points, rewards and gems, with the hub's task
 * window opened by its pop-up check or by hand. Most cases add statuses straight to the shared
 * counter instead of playing, then compare the task manager's state, the window's texts and the
 * saved record. Clock skips and second runs cover midnight, the end of a period and an abrupt
 * exit. The expected numbers lean on the fixed tasks of a period's first two days.
 */
#include "board/field/item_color.h"
#include "board/session/session_info.h"
#include "progression/game_status.h"
#include "progression/tasks/task_manager.h"
#include "rules/level_rule.h"
#include "support/game/analytics_log.h"
#include "support/game/hub_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum Status;

// Fourteen hours less thirty seconds: from a start at 10:00 this lands on 23:59:30, leaving time
// to open a question before the day turns.
constexpr int kUntilJustBeforeMidnight = 14 * 3600 - 30;

// The first day asks for 350 tiles, 300 moves and 600 tiles of one colour.
class DailyTasksTest : public HubTest {
 protected:
  // Starts the game, and waits for the window that greets a period.
  void OpenWindow(int gems = 0, const Action& prepare = {}) {
    EnterHub(R"({"public": {"b": 10}, "private": {"e": 0, "f": )" + std::to_string(gems) + "}}", prepare);
    ASSERT_TRUE(PopsUp());
    Do("until Decor/WTask");
  }
  // Runs the hub's pop-ups as far as the task window, dismissing those of other features.
  bool PopsUp() {
    // The condition also acts: on each check it closes whatever is open unless that is the task
    // window, so that the next pop-up can follow. It stops when the task window is up or the hub
    // has no more to check; the return value tells which.
    driver->RunUntil(
        [] {
          if (!IsOpen()) Windows().CloseAllWindow();
          return IsOpen() || !Hub().isCheckingPopUp;
        },
        10);
    return IsOpen();
  }
  void SkipToJustBeforeMidnight(int daysLater = 0) {
    Do("skip " + std::to_string(kUntilJustBeforeMidnight + daysLater * 24 * 3600));
  }
  void ConfirmSwap() {
    Do("until AllScene/WConfirmation");
    Do("tap yes");
    Wait(0.25);
  }

  static void Add(Status kind, int value) { GameStatus::Instance().Add(kind, value); }
  static bool IsOpen() { return Windows().IsWindowCurrentlyActive("WTask"); }
};

TEST_F(DailyTasksTest, CountFromLevelTenUpToTheGoalAndPayOnce) {
  StartReturning(R"({"public": {"b": 9}})");
  const AnalyticsLog& analytics = AnalyticsLog::Attach();
  Add(use_moves, 5);
  EXPECT_EQ(Tasks().TaskAt(1).progress, 0);

  // The same counter is ignored at 9 and counts at 10, without a restart in between.
  SaveManager::publicData().currentLevelPlayed = 10;
  const Status wanted = Tasks().Data().randomColorsTask.at(0);
  // Picks a colour that differs from the wanted one in either case, so its 9 must leave the task
  // at 0 and the next 4 make exactly 4.
  Add(wanted == destroy_tile_red ? destroy_tile_blue : destroy_tile_red, 9);
  Add(wanted, 4);
  EXPECT_EQ(Tasks().TaskAt(2).progress, 4);

  // Far more than each goal, and partly twice: progress stops at the goal (300 moves, not 2005),
  // and the three tasks together give 50 points once.
  for (const Status kind : {use_moves, use_moves, destroy_tile_any, wanted, wanted}) Add(kind, 1000);
  EXPECT_EQ(Tasks().TaskAt(1).progress, 300);
  EXPECT_EQ(Tasks().Data().totalTaskPoint, 50);
  EXPECT_THAT(analytics.names, Contains("Complete All DailyTasks").Times(1));
}

TEST_F(DailyTasksTest, APlayedLevelHasTheWantedColourAndCounts) {
  StartReturning(R"({"public": {"b": 10}})");
  Do("level");
  // The level's red is mapped to the first wanted colour, so a played level can advance the colour
  // task.
  EXPECT_EQ(SessionInfo::current->colorMask.at(ItemColor::Red),
            Utilities::GetItemColorFromStatus(Tasks().Data().randomColorsTask.at(0)));
  Do("autoplay");
  for (int i = 0; i < 3; ++i) EXPECT_GT(Tasks().TaskAt(i).progress, 0) << i;
}

TEST_F(DailyTasksTest, PowerUpsThatComeAboutDuringAFallDoNotCount) {
  StartReturning(R"({"public": {"b": 10}})");
  Do("level");
  // Overwrites the first task's kind in place, so that bombs count for it whatever the day's draw
  // was. The second bomb arrives in Gravity mode and must leave progress at 1.
  Tasks().Data().dailyTasksProgress.begin()->first = generate_bomb;
  Add(generate_bomb, 1);
  SessionInfo::current->rule->SetMode(PlayingMode::Gravity);
  Add(generate_bomb, 1);
  EXPECT_EQ(Tasks().TaskAt(0).progress, 1);
}

TEST_F(DailyTasksTest, TheWindowOpensByItselfOnceAPeriodAndAtEachHalfOfATask) {
  OpenWindow();
  // Progress runs 149, 150, 299, 300, 300 against a goal of 300. The window opens at 150 and 300,
  // where a half is completed, and stays away just below them and when nothing has changed.
  for (const auto [moves, opens] : {std::pair{149, false}, {1, true}, {149, false}, {1, true}, {0, false}}) {
    Add(use_moves, moves);
    Do("hub");
    EXPECT_EQ(PopsUp(), opens) << Tasks().TaskAt(1).progress;
  }
}

TEST_F(DailyTasksTest, ARewardReachedByNewPointsIsOfferedAfterTheirFlightAndPaidOnce) {
  OpenWindow(0, [] {
    // Both totals start at 215, so the points of the two finished tasks are the only new ones: 215
    // + 25 = 240. That crosses the mark for "Reward 1", which stays untappable until the points
    // have flown in.
    Tasks().Data().totalTaskPoint = Tasks().LastTotalPoint = 215;
    Add(destroy_tile_any, 350);
    Add(use_moves, 300);
  });
  EXPECT_FALSE(Do("tap \"Reward 1\"")["tappable"]);
  Wait(4);
  EXPECT_THAT(Texts(), IsSupersetOf({"350/350", "300/300", "240/630"}));
  EXPECT_FALSE(IsShown("Task 0/swap"));

  // The repeated tap must not pay again, and "Reward 2" is still out of reach at 240 points.
  for (const char* tap : {"tap \"Reward 0\"", "tap \"Reward 0\"", "tap \"Reward 1\"", "tap \"Reward 2\""})
    Do(tap);
  EXPECT_EQ(Saved().privateData.totalCoins, 100);
  EXPECT_THAT(Saved().privateData.taskData->mainTaskRewardsClaimed, ElementsAre(true, true, false, false));
  EXPECT_TRUE(IsShown("task/Reward Notif"));
  Do("back");
  Wait(1);
  EXPECT_FALSE(IsShown("task/Reward Notif"));
  EXPECT_FALSE(IsShown("task/Task Notif"));
}

TEST_F(DailyTasksTest, StartingOnANewDayKeepsThePointsAndTheirRewards) {
  EarlierRun([&] {
    OpenWindow();
    // More than the track holds; the window caps it and shows 630/630. The new day swaps the tasks
    // for the second fixed set but leaves the points alone.
    Tasks().Data().totalTaskPoint = 700;
    SaveManager::SaveGame();
  });
  options.clock = DateTime(2030, 1, 9, 10);
  Start();
  Do("hub");
  EXPECT_FALSE(PopsUp());
  TapAndSettle("task");
  EXPECT_THAT(Texts(), IsSupersetOf({"630/630", "Beat 35 Levels"}));
  TapAndSettle("Reward 3");
  EXPECT_TRUE(Saved().privateData.taskData->mainTaskRewardsClaimed[3]);
}

TEST_F(DailyTasksTest, ASwapIsKeptWhenTheWindowClosesAtOnceAndRefusedWithoutGems) {
  EarlierRun(
      [&] {
        // A swap costs 15 gems: 29 pays for one and leaves 14, one short of a second. Closing the
        // window at once and killing the run shows that the swap is saved without waiting for
        // either.
        OpenWindow(29);
        Do("tap Task 1/swap");
        ConfirmSwap();
        Do("tap WTask/Frame/close");
      },
      Ending::Killed);
  Start();
  const Status swapped = Tasks().TaskAt(1).kind;
  EXPECT_NE(swapped, use_moves);
  EXPECT_EQ(Tasks().TaskAt(2).kind, destroy_tile_random_1);

  Do("hub");
  EXPECT_FALSE(PopsUp());
  TapAndSettle("task");
  Do("tap Task 1/swap");
  ConfirmSwap();
  EXPECT_EQ(Tasks().TaskAt(1).kind, swapped);
  EXPECT_EQ(SaveManager::privateData().totalGems, 14);
}

TEST_F(DailyTasksTest, MidnightBringsNewTasksAndVoidsAQuestionAboutAnOldOne) {
  OpenWindow(15);
  SkipToJustBeforeMidnight();
  Do("tap Task 0/swap");
  // The confirmation is left open across midnight. Saying yes must then neither charge the 15 gems
  // nor replace a task of the new day.
  Wait(32);
  ConfirmSwap();
  Wait(2);
  EXPECT_THAT(Texts(), Contains("Collect a total of 50 remaining moves"));
  EXPECT_EQ(Saved().privateData.totalGems, 15);
}

TEST_F(DailyTasksTest, TheEndOfAPeriodBringsANewTrack) {
  OpenWindow(0, [] { Add(use_moves, 300); });
  TapAndSettle("Reward 0");
  // Thirteen days on top reach the last evening of a fourteen-day period, and the wait below
  // crosses its end.
  SkipToJustBeforeMidnight(13);
  Wait(33);
  EXPECT_THAT(Texts(), IsSupersetOf({"0/630", "Use 300 moves", "0/300"}));
  // The new track's first reward can be claimed at zero points, which adds a second 100 coins to
  // those of the old track.
  TapAndSettle("Reward 0");
  EXPECT_EQ(Saved().privateData.totalCoins, 200);
}

}  // namespace
}  // namespace tilenook
