/*
 * Plays through the login bonus, its calendar and the daily rewards that purchases grant, across
 * several sessions of one player. EarlierRun plays a session to its end, so whatever the next one
 * finds must have been saved, even when the run ends killed. ReturnOn sets the day in January,
 * which decides whether a reward is due. The calendar test needs no sessions: it sets the player's
 * counters directly and reads the page they produce.
 */
#include "events/bonus/daily_reward.h"
#include "events/bonus/login_calendar.h"
#include "frame/event_bus.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

using testing::Contains;

const std::string kWindow = "Decor/WBonus";

class BonusTest : public EventTest {
 protected:
  // The login count has never grown.
  static constexpr std::string_view kPlayer =
      R"({"public": {"b": 5}, "private": {"e": 0, "f": 0, "bc": null}})";

  // Goes through the event bus, so the reward starts the way it does for any sender of the event.
  // One reward string may hold several prizes separated by commas.
  static void Grant(std::string_view event, const std::string& id, int days, const std::string& reward) {
    EventBus::TriggerEvent(event, EventBusData::DailyRewardData{.itemId = id, .max = days, .reward = reward});
  }
};

TEST_F(BonusTest, EachLoginDayPaysOnceAndTheWindowStaysUntilItHas) {
  EarlierRun(
      [&] {
        StartReturning(kPlayer);
        Do("hub");
        ASSERT_TRUE(PopsUp(kWindow));
        // Back must not close the window while the reward is unclaimed; the claim button pressed
        // next has to be there still.
        Back();
        EXPECT_FALSE(IsShown("Frame/close"));
        // The second press must not pay again, which the 100 coins in the next run confirm.
        PressTwice("claim");
        Back();
        EXPECT_EQ(OpenWindows(), Paths{});
      },
      Ending::Killed);
  EarlierRun([&] {
    ReturnOn(8);
    EXPECT_FALSE(PopsUp(kWindow));
    EXPECT_EQ(Own().totalCoins, 100);
  });
  ReturnOn(16);
  ASSERT_TRUE(PopsUp(kWindow));
  Press("claim");
  // Login days are counted, not calendar days, so a return after a week's gap is day 2.
  EXPECT_EQ(Saved().privateData.lastDayLoginBonusClaimed, 2);
  EXPECT_GT(Saved().privateData.infiniteLife, January(16).AddMinutes(10));
}

TEST_F(BonusTest, WithoutServerTimeNoDayCountsButTheAdPays) {
  // Without a time source no day can be counted, so the window neither opens by itself nor offers
  // a claim. The ad's gems do not depend on the day.
  timeSource = "none";
  options.ads = true;
  StartReturning(kPlayer);
  Do("hub");
  EXPECT_FALSE(PopsUp(kWindow));
  SetSpender(false);
  Press(R"("login bonus")");
  EXPECT_FALSE(IsShown("claim"));
  Press("ads");
  Wait(1);
  EXPECT_THAT(Own().totalGems, testing::AnyOf(2, 3, 4));
  EXPECT_FALSE(IsShown("ads"));
}

TEST_F(BonusTest, TheCalendarTurnsItsPagesAndRepeatsTheLast) {
  StartReturning();
  struct Case {
    int days, claimedDay, claimedRow;
    std::string page;  // "+" is claimed, "!" is today
  };
  // A page has seven entries and the table 21 rows, with rows counted from 0. Day 8 opens the
  // second page, though it is no reward day itself. After day 75 the last page repeats 35 days
  // later, so 45 to 75 becomes 80 to 110, then 115 to 145.
  const Case cases[] = {
      {1, 0, 0, "1! 2 3 4 5 6 7 "},
      {7, 6, 5, "1+ 2+ 3+ 4+ 5+ 6+ 7! "},
      {8, 7, 6, "10 15 20 25 30 35 40 "},
      {75, 75, 20, "45+ 50+ 55+ 60+ 65+ 70+ 75+ "},
      {80, 75, 20, "80! 85 90 95 100 105 110 "},
      {85, 80, 14, "80+ 85! 90 95 100 105 110 "},
      {115, 110, 20, "115! 120 125 130 135 140 145 "},
  };
  for (const Case& test : cases) {
    Own().totalLoginDays = test.days;
    Own().lastDayLoginBonusClaimed = test.claimedDay;
    Own().lastIndexLoginBonusClaimed = test.claimedRow;
    std::string page;
    for (const LoginDay& day : LoginCalendarPage(Own())) {
      // The state serves as an index, so the marks must stand in the same order as its enum
      // values.
      page += std::to_string(day.day) + std::array{"+ ", "! ", " "}[static_cast<size_t>(day.state)];
    }
    EXPECT_EQ(page, test.page);
  }
}

// A language, as the device names it, and what the monthly card's bar reads in it.
class MonthlyCardBar : public BonusTest,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MonthlyCardBar, ReadsAsItsLanguageWritesIt) {
  options.language = GetParam().first;
  StartReturning(R"({"private": {"e": 0, "f": 0}})");
  Grant(EventBusType::BUY_MONTHLY_PASS, "monthly_pass", 30, "20 gem");
  Do("hub");
  ASSERT_TRUE(PopsUp(kWindow));
  EXPECT_THAT(Texts(), Contains(GetParam().second));
}

// The language code becomes part of the test's name, so a failure shows which language it was.
INSTANTIATE_TEST_SUITE_P(Languages, MonthlyCardBar,
                         testing::Values(std::pair{"en", "Day : 1 / 30"}, std::pair{"tr", "Gün: 1 / 30"},
                                         std::pair{"de", "Tag 1 / 30"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(BonusTest, ADailyRewardPaysEveryDayOnceHoweverLateAndThenGoes) {
  EarlierRun(
      [&] {
        StartReturning(R"({"private": {"e": 0, "f": 0}})");
        Grant(EventBusType::BUY_MONTHLY_PASS, "monthly_pass", 2, "20 gem");
        // A second purchase of the same item extends the first: 2 + 1 days, shown as "1 / 3".
        Grant(EventBusType::BUY_MONTHLY_PASS, "monthly_pass", 1, "20 gem");
        Grant(EventBusType::PURCHASE_DAILY_REWARD_ITEM, "daily_purse", 2, "10 money,5 money");
        Do("hub");
        ASSERT_TRUE(PopsUp(kWindow));
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"Daily Purse", "Day : 1 / 3"}));
        Press("monthly_pass/claim");
        EXPECT_FALSE(IsShown("monthly_pass/claim"));
      },
      Ending::Killed);
  EarlierRun([&] {
    ReturnOn(8);
    ASSERT_TRUE(PopsUp(kWindow));
    Press("claim_all");
    // Still the 20 gems claimed before the run was killed, so claim_all pays only the purse here:
    // 10 + 5 = 15 coins.
    EXPECT_EQ(Own().totalGems, 20);
    EXPECT_EQ(Own().totalCoins, 15);
  });
  EarlierRun([&] {
    ReturnOn(7);
    EXPECT_FALSE(DailyReward::AnyRewardToClaim()) << "the clock was set back";
  });
  ReturnOn(15);
  ASSERT_TRUE(PopsUp(kWindow));
  Press("claim_all");
  // Both remaining days of the pass are paid in one claim, 20 + 2 * 20 = 60, and the purse's
  // second day makes 30 coins. With nothing left to pay, the rewards and their tab disappear.
  EXPECT_EQ(Saved().privateData.totalGems, 60);
  EXPECT_EQ(Saved().privateData.totalCoins, 30);
  EXPECT_TRUE(Saved().privateData.dailyRewards.empty());
  EXPECT_THAT(Texts(), Contains("Login Bonus"));
  EXPECT_FALSE(IsShown("dailyTab"));
}

}  // namespace
}  // namespace tilenook
