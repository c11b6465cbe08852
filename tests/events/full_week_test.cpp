// A player who has unlocked everything lives through a week of the shipped events, one run after another.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <ranges>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "events/collector/moves_collector.h"
#include "events/quests/quest_manager_v2.h"
#include "events/wheel/fortune_wheel.h"
#include "player/lookout.h"
#include "player/player.h"
#include "progression/game_status.h"
#include "progression/tasks/task_manager.h"
#include "rules/level_rule.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

// The day in January on which the week begins; the index of a day is added to it, up to the 28th.
constexpr int kMonday = 21;
constexpr int kPointsADay = 50;

// What one day must offer. The same entry serves the run that plays everything and the later run
// that must find nothing left.
struct Day {
  std::string name;
  // In order of appearance and separated by single spaces, as MeetPopUps joins them.
  std::string popUps;  // after the cards and the calendar
  int dailyMoney = 0;  // for the level of the day
  QuestSteps steps;    // after one more normal level
  // On such a day the collector's window comes before the booster window, and spare moves are
  // added up.
  bool collects = false;
  // Thursday shows the button but has no stages to play, so this is kept apart from the number of
  // stages.
  bool showsWeekend = false;
  int weekendStages = 0;  // as far as the next chest
};

// The daily money climbs for five days and then stays at 150. Quest steps count separately for the
// two quests, so Wednesday starts again at one.
const std::array<Day, 8> kWeek{{
    {"Monday", "WLevelOfTheDay WZuvaruVuvoda WTask", 60, {1, 0}},
    {"Tuesday", "", 80, {2, 0}},
    {"Wednesday", "WDaruvezidadidero", 100, {0, 1}},
    {"Thursday", "", 120, {0, 2}, false, true},
    {"Friday", "WWeeklyEvent", 150, {}, true, true, 3},
    {"Saturday", "", 150, {}, false, true, 4},
    {"Sunday", "", 150, {}, false, true, 3},
    {"the next Monday", "", 150, {1, 0}},
}};

class FullWeek : public EventTest {
 protected:
  FullWeek() {
    Log::SetConsoleLevel(LogLevel::Error);  // warnings are the lookout's
    options.fps = 20;
    options.height = 360;
    options.level = Compile("moves 30\ngoal Crate all\ngrid\ng y p c g\ny p c g y\nb b g y p\nr r CR c g");
  }

  // Days take turns on the narrowest and the widest screen.
  void Run(int day, int minute, const Action& play, Ending ending) {
    options.clock = January(kMonday + day).AddMinutes(minute);
    options.width = day % 2 ? 840 : 480;
    EarlierRun(
        [&] {
          // Only the very first run creates the player. The others go on from the save, which is
          // what carries the week.
          if (day == 0 && minute == 0) {
            StartReturning(R"({"public": {"b": 101}, "private": {"al": null, "bc": null}})");
          } else {
            Start();
          }
          // Made anew after each start, so that flaws are counted for this run alone.
          lookout.emplace();
          Do("hub");
          play();
          EXPECT_THAT(lookout->flaws, testing::IsEmpty());
        },
        ending);
  }

  void Tap(const std::string& name) {
    // Checked before the press, because the press may replace the screen.
    lookout->CheckScreen();
    Press(name);
  }
  static std::string TopWindow() {
    return OpenWindows().empty() ? "" : std::string(LastSegment(OpenWindows().back()));
  }

  // Takes whatever they offer, and gives their names.
  std::string MeetPopUps() {
    std::vector<std::string> names;
    // Both conditions are needed: between two pop-ups the hub may look idle while the next one is
    // still being chosen.
    const auto isOver = [] { return Player::IsHubIdle() && !DecorSceneController::Find()->isCheckingPopUp; };
    while (driver->RunUntil([&] { return isOver() || !TopWindow().empty(); }, 30) && !isOver()) {
      names.push_back(TopWindow());
      // Ends the loop if a window keeps coming back after its answer.
      if (Count(names) > 10) break;
      Wait(2);
      Answer(names.back());
    }
    EXPECT_TRUE(isOver()) << PrintJson(Do("state"));
    return Join(names, " ");
  }

  void Answer(const std::string& window) {
    if (window == "WDailyBonus") {
      Tap("\"Card 2\"");
      Wait(0.5);
      ExpectPays([&] { Tap("claim"); });
      // The card window closes by itself after the claim. A Back here could hit whatever opens
      // next, so this branch returns early.
      driver->RunUntil([&] { return TopWindow() != window; }, 10);
      return;
    }
    if (window == "WBonus") ExpectPays([&] { Tap("claim"); });
    if (window == "WTask") ClaimTaskRewards();
    lookout->CheckScreen();
    Back();
  }

  void ClaimTaskRewards() {
    Wait(4);
    for (int reward = 0; reward < Count(TaskTables::kCheckpoint); ++reward) {
      if (Tasks().CanClaimReward(reward)) ExpectPays([&] { Tap(fmt::format("\"Reward {}\"", reward)); });
    }
  }

  void SpinTheWheel() {
    Tap("spinwheel");
    ExpectPays([&] {
      Tap("spin");
      // The cooldown begins once the spin has been settled, so its start shows that the payment
      // can be compared.
      driver->RunUntil([] { return !FortuneWheel::WheelCooldownIsOver(); }, 20);
    });
    Wait(2);
    if (FortuneWheel::BoxCanClaim()) {
      ExpectPays([&] {
        Tap("box");
        Wait(3);
      });
    }
    Tap("close");
    Wait(1);
  }

  void EnterLevel() {
    Wait(1);
    Tap("WHeadStartBooster/Frame/play");
    AwaitScene("Match3Scene");
  }
  // At once: the bot proves these levels elsewhere.
  void WinEventLevel() {
    EnterLevel();
    // Completes the rule directly, without making a move.
    Level().rule->Complete();
    GoHome();
  }
  void GoHome() {
    Do("until \"Win Screen/Info\"");
    Wait(1.5);
    lookout->CheckScreen();
    Do("tap 10 180");
    AwaitScene("DecorScene");
  }

  void PlayLevelOfTheDay(const Day& day) {
    const int money = Own().totalCoins;
    Tap("level_of_the_day");
    Tap("WLevelOfTheDay/Frame/play");
    WinEventLevel();
    EXPECT_EQ(Own().totalCoins, money + day.dailyMoney);
    EXPECT_EQ(MeetPopUps(), "");
  }

  void PlayNormalLevel(const Day& day) {
    // Read before the level, so that the bot's spare moves can be checked as a difference.
    const int collected = MovesCollector::CurrentMovesCount();
    Tap("play");
    Wait(1);
    EXPECT_EQ(QuestManagerV2::IsAnyViewOnScreen(), day.steps.monday + day.steps.wednesday > 0);
    EXPECT_EQ(TopWindow(), day.collects ? "WMovesCollector" : "WHeadStartBooster");
    if (day.collects) Tap("WMovesCollector/Window/Frame/close");
    EnterLevel();
    // Before the level is won, so that the task window has something to offer on the return to the
    // hub.
    FinishTasks();
    const int movesLeft = Do("autoplay")["moves_left"];
    Wait(1.5);
    EXPECT_EQ(MovesCollector::CurrentMovesCount(), collected + (day.collects ? movesLeft : 0));
    if (day.collects) {
      ASSERT_TRUE(IsShown("Claim Button"));
      // Claims from the lowest target upwards and stops at the first that is not reached or
      // already paid.
      for (int target = 0; MovesCollector::Instance().CanClaim(target); ++target)
        ExpectPays([&] { Tap(fmt::format("\"Target {}\"", target)); });
      Back();
    }
    GoHome();
    EXPECT_EQ(MeetPopUps(), "WTask");
    EXPECT_EQ(QuestManagerV2::CurrentSteps().monday, day.steps.monday);
    EXPECT_EQ(QuestManagerV2::CurrentSteps().wednesday, day.steps.wednesday);
  }

  void PlayWeekend(const Day& day) {
    Tap("weekend");
    for (int stage = 0; stage < day.weekendStages; ++stage) {
      Wait(4);
      Tap("WWeeklyEvent/Frame/play");
      WinEventLevel();
    }
    if (day.weekendStages > 0) {
      // The chest follows the day's last stage, and the belongings must change between its
      // appearance and the tap.
      ExpectPays([&] {
        Do("until Decor/WOpenEventBox");
        Wait(6);
        Tap("ok");
      });
    }
    Wait(2);
    EXPECT_EQ(MeetPopUps(), "WWeeklyEvent");
  }

  // By their statistics, which a day's few levels would not fill.
  static void FinishTasks() {
    for (size_t kind = 0; kind < kStatusNames.size(); ++kind)
      GameStatus::Instance().Add(static_cast<Status>(kind), 5000);
  }

  // Everything a payment can change, as one text. It serves to notice a change, to compare two
  // runs, and to show the difference when a test fails.
  static std::string Belongings() {
    const PrivateData& own = Own();
    return fmt::format("{} money, {} gems, boosters {}, timers {}", own.totalCoins, own.totalGems,
                       own.currentAmulet,
                       std::array{own.infiniteLife, own.infiniteDrillEndDate, own.infiniteBombEndDate,
                                  own.infiniteBatteryEndDate} |
                           std::views::transform(MinutesIntoJanuary));
  }
  static int MinutesIntoJanuary(DateTime end) {
    // A timer that ended before January counts as 0, so unused timers give no negative minutes.
    return static_cast<int>((std::max(end, January(1)) - January(1)).TotalMinutes());
  }
  static void ExpectPays(const Action& claim) {
    // Taken before the claim, which may close the window that a failure should name.
    const std::string window = TopWindow();
    const std::string before = Belongings();
    claim();
    EXPECT_NE(Belongings(), before) << window;
  }

  std::optional<Lookout> lookout;
};

TEST_F(FullWeek, EachEventComesOnItsDaysPaysOnceAndSurvivesARestart) {
  const std::string diary = options.home + "/belongings.txt";
  // Stops after the first day with a failure, as each later day builds on its save.
  for (int index = 0; index < Count(kWeek) && !HasFailure(); ++index) {
    const Day& day = kWeek.at(index);
    SCOPED_TRACE(day.name);
    const auto playEverything = [&] {
      // The calendar has no prize for the eighth day.
      EXPECT_EQ(MeetPopUps(), Trim((index < 7 ? "WDailyBonus WBonus " : "WDailyBonus ") + day.popUps));
      ASSERT_EQ(IsShown("weekend"), day.showsWeekend);
      SpinTheWheel();
      PlayNormalLevel(day);
      PlayLevelOfTheDay(day);
      if (day.showsWeekend) PlayWeekend(day);
      // Written last, after all payments, for the second run to compare with.
      Files::WriteAtomically(diary, Belongings());
    };
    const auto findNothingLeft = [&] {
      EXPECT_EQ(MeetPopUps(), "");
      Wait(1.1);  // the buttons refresh once a second, and their levels had yet to load at the first
      EXPECT_EQ(IsShown("weekend"), day.showsWeekend);
      EXPECT_FALSE(IsShown("level_of_the_day"));
      EXPECT_FALSE(FortuneWheel::WheelCooldownIsOver());
      // The fifth spin falls on Friday and SpinTheWheel empties the box at once, so that day
      // expects 0 and the next Monday 8 % 5 = 3.
      EXPECT_EQ(FortuneWheel::CurrentClaimCount(), (index + 1) % FortuneWheel::BOX_TARGET);
      EXPECT_FALSE(MovesCollector::Instance().ShouldShowWindow());
      EXPECT_FALSE(Tasks().AnyRewardCanClaim());
      // Points are never reset during the test: 50 after the first day, 400 after the eighth.
      EXPECT_EQ(Tasks().Data().totalTaskPoint, kPointsADay * (index + 1));
      if (day.showsWeekend) {
        Tap("weekend");
        Wait(4);
        EXPECT_EQ(TopWindow(), "WWeeklyEvent") << "and no chest";
      }
      EXPECT_EQ(Belongings(), Files::Read(diary));
    };
    // Killed, so that nothing can rely on an orderly exit to be saved.
    Run(index, 0, playEverything, Ending::Killed);
    // Nine minutes into the same day the wheel's cooldown of ten has not run out, so even the spin
    // must not be available.
    Run(index, 9, findNothingLeft, Ending::Quit);
  }
}

}  // namespace
}  // namespace tilenook
