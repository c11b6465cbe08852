/*
 * Checks the game's clock, and the cooldowns and countdown texts built on time. ClockTest runs
 * with and without a time source and compares TimeManager with the simulated device clock, which
 * commands such as "skip" and WallClock::Advance move. The cooldown tests start timers through the
 * manager, shift time, and read both the remaining seconds and the save.
 */
#include "engine/platform/wall_clock.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/clock/time_manager.h"
#include "frame/settings.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

TimeManager& Clock() { return *Core::Instance().timeManager; }
// Positive when the game lags behind the device, negative when it runs ahead.
double SecondsBehindDevice() { return (WallClock::UtcNow() - Clock().ServerTime()).TotalSeconds(); }

// Run with each time source.
class ClockTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  ClockTest() {
    // Settings are static, so the source is handed over as a callback in the options and not set
    // here.
    options.configure = [] { Settings::timeSource = GetParam(); };
  }
};
INSTANTIATE_TEST_SUITE_P(Source, ClockTest, testing::Values("device", "none"),
                         [](auto info) { return info.param; });

TEST_P(ClockTest, KeepsUpWithTheDeviceAtALowFrameRateAcrossPausesAndSleep) {
  options.fps = 7;
  StartReturning();
  EXPECT_EQ(Clock().IsServerTimeAvailable(), GetParam() == "device");
  for (const char* command : {"wait 900", "skip 200000.5", "wait 3.3"}) {
    Do(command);
    // 0.5 with a tolerance of 0.51 accepts a lag from about 0 to 1 second, but practically no
    // lead. Errors that added up over 900 seconds of short frames would break it.
    EXPECT_NEAR(SecondsBehindDevice(), 0.5, 0.51) << command;
  }
  // Moves the device clock behind the game's back, as sleep does; one second of play has to be
  // enough to catch up.
  WallClock::Advance(5000);
  Wait(1);
  EXPECT_NEAR(SecondsBehindDevice(), 0.5, 0.51);
}

TEST_P(ClockTest, TheDebugOffsetCountsOnlyWithServerTime) {
  StartReturning(R"({"addedTime": 90})");
  // 90 minutes make ServerTime 5400 seconds ahead with either source, while GetCurrentTime follows
  // the offset only with "device".
  EXPECT_NEAR(SecondsBehindDevice(), -90 * 60, 1);
  EXPECT_NEAR((Clock().GetCurrentTime() - WallClock::UtcNow()).TotalMinutes(),
              GetParam() == "device" ? 90 : 0, 0.1);
}

TEST_P(ClockTest, OnlyARunningClockThatCrossesMidnightResetsTheDay) {
  // Five seconds before midnight, so the wait of ten crosses it. Starting the game has already
  // raised the 4 sessions to 5.
  options.clock = DateTime(2030, 1, 8, 23, 59, 55);
  StartReturning(R"({"todayTotalSession": 4, "private": {"p": [3, 2], "pz": 1}})");
  Wait(10);
  EXPECT_EQ(SaveManager::playerData().todayTotalSession, 5) << "it waits until the player has left the title";

  // Opens the gate that held the reset back; the new day then begins with session 1 and the daily
  // counters at 0.
  Clock().canUpdateLoginInfoToDB = true;
  Wait(1);
  EXPECT_EQ(Saved().todayTotalSession, 1);
  EXPECT_THAT(Saved().privateData.limitAdsBonusCounter, testing::Each(0));
  EXPECT_EQ(Saved().privateData.varnelleOfferLimit, 0);
  EXPECT_EQ(Saved().publicData.lastTimePlayed, DateTime(2030, 1, 9));

  SaveManager::playerData().todayTotalSession = 3;
  // A day that is skipped, not played through, leaves the session count alone.
  Do("skip 86400");
  Wait(2);
  EXPECT_EQ(SaveManager::playerData().todayTotalSession, 3);
}

using CooldownTest = GameTest;

TEST_F(CooldownTest, CountsMinutesDaysAndMonthsAndForgetsFinishedOnesAtTheStart) {
  options.clock = DateTime(2030, 1, 30, 22);
  StartReturning(R"({"private": {"ab": [{"a": 9, "b": 0, "c": 30}]}})");
  // The loaded cooldown was over long ago and is dropped during the start.
  EXPECT_TRUE(SaveManager::privateData().cooldowns.empty());

  CooldownManager& cooldowns = *Core::Instance().cooldownManager;
  cooldowns.StartCooldown(CooldownID{1}, 30);
  cooldowns.StartCooldown(CooldownID{2}, CooldownManager::DAILY_COOLDOWN);
  cooldowns.StartCooldown(CooldownID{3}, CooldownManager::MONTHLY_COOLDOWN);
  Do("skip 600");
  // Ten minutes after 22:00, 30 minutes have shrunk to 1200 seconds. The daily one ends at
  // midnight, 110 minutes away, and the monthly one a day later, when 31 January is over.
  EXPECT_NEAR(cooldowns.GetCooldown(CooldownID{1}), 1200, 2);
  EXPECT_NEAR(cooldowns.GetCooldown(CooldownID{2}), 110 * 60, 2);
  EXPECT_NEAR(cooldowns.GetCooldown(CooldownID{3}), 110 * 60 + 86400, 2);

  Do("skip 1260");
  cooldowns.EndCooldown(CooldownID{2});
  EXPECT_EQ(cooldowns.GetCooldown(CooldownID{1}), 0);
  EXPECT_FALSE(cooldowns.IsOnCooldown(CooldownID{2}));
  // Cooldown 1 ran out after 1860 seconds but keeps its entry; only the one ended by hand is gone.
  EXPECT_EQ(Saved().privateData.cooldowns.size(), 2);
}

TEST_F(CooldownTest, ACooldownTellsItsLengthAndStartWhichCanBeMoved) {
  StartReturning();
  CooldownManager& cooldowns = *Core::Instance().cooldownManager;
  const CooldownID id{1};
  cooldowns.StartCooldown(id, 30);
  EXPECT_EQ(cooldowns.GetTotalCooldown(id), 1800);
  EXPECT_EQ(cooldowns.GetCooldownString(id), "30m 0s");

  const DateTime earlier = cooldowns.GetStartTime(id).AddMinutes(-25);
  // Moving the start back by 25 minutes leaves 5 of the 30, or 300 seconds, and the new start is
  // saved.
  cooldowns.SetCooldownStartTime(id, earlier);
  EXPECT_NEAR(cooldowns.GetCooldown(id), 300, 2);
  EXPECT_NEAR((Saved().privateData.cooldowns.at(0).startDate - earlier).TotalSeconds(), 0, 0.01);

  const CooldownID none{5};
  // Moving an unknown cooldown must not create one; its getters answer with the epoch and 0.
  cooldowns.SetCooldownStartTime(none, earlier);
  EXPECT_EQ(cooldowns.GetStartTime(none), DateTime::Epoch());
  EXPECT_EQ(cooldowns.GetTotalCooldown(none), 0);
  EXPECT_EQ(SaveManager::privateData().cooldowns.size(), 1);
}

using MonthTexts = GameTest;

TEST_F(MonthTexts, NameTheMonthsOfTheServerTimeAndRefuseTheFuture) {
  StartReturning();
  EXPECT_EQ(Clock().CurrentMonth(), "January");
  EXPECT_EQ(Clock().CurrentYear(), "2030");
  EXPECT_EQ(Clock().GetPreviousMonthAndYear(0), "January_2030");
  // One month back from January also changes the year.
  EXPECT_EQ(Clock().GetPreviousMonthAndYear(-1), "December_2029");
  // Stands before the call because asking for a future month logs an error as well as returning
  // the fallback text.
  const ExpectErrors refused(1);
  EXPECT_EQ(Clock().GetPreviousMonthAndYear(1), "NOT AVAILABLE");
}

TEST(TimeLeftText, ShowsTheTwoLargestUnits) {
  // 90001 seconds are 1 day, 1 hour and 1 second, and the second is dropped. Fractions are cut, so
  // 59.4 gives "59s", and below a minute one unit is left.
  const std::pair<double, const char*> cases[] = {
      {90001, "1d 1h"}, {3660, "1h 1m"}, {3599, "59m 59s"}, {59.4, "59s"}, {0, "0s"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(CooldownManager::GetCooldownTextFromTimeLeft(seconds), text);
  EXPECT_EQ(CooldownManager::GetCooldownTextFromTimeLeft(3900, false), "1 hr 5 min");
}

}  // namespace
}  // namespace tilenook
