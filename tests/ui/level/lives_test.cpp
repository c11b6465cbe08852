/*
 * Follows the life count through time: a level takes a life, 1800 seconds bring one back, and
 * rewards, unlimited time and paid refills change that wait. The fixture starts a returning player
 * in the hub with chosen lives and gems. The tests then skip game time and compare the count, the
 * time left and the texts on screen, with 5 lives as the full count.
 */
#include "frame/clock/time_manager.h"
#include "frame/rewards/regular_items.h"
#include "support/game/flow_test.h"
#include "ui/lives/life_manager.h"

namespace tilenook {
namespace {

using testing::Contains;

class Lives : public FlowTest {
 protected:
  static LifeManager& Manager() { return LifeManager::Instance(); }
  static DateTime Now() { return Core::Instance().timeManager->GetCurrentTime(); }

  void StartInHub(int lives, int gems) {
    StartReturning(fmt::format(R"({{"private": {{"af": 1894096800000, "ag": {}, "f": {}}}}})", lives, gems));
    Do("hub");
    Wait(1);
  }
};

TEST_F(Lives, ALevelTakesOneAndItIsBackAfterHalfAnHourAcrossARestart) {
  EarlierRun(
      [&] {
        StartInHub(5, 0);
        Press("play");
        PressTwice("Frame/play");
        AwaitScene("Match3Scene");
        EXPECT_EQ(Saved().privateData.lives, 4);
      },
      Ending::Killed);

  // Twenty of the thirty minutes pass while the game is not running, so the wait must be measured
  // from the saved time.
  options.clock = options.clock->AddMinutes(20);
  Start();
  Do("hub");
  const DateTime due = Saved().privateData.lastTimeLivesChanged.AddSeconds(1800);
  // Stops five seconds early and then runs up to the last second, where the life must still be
  // missing.
  Do(fmt::format("skip {}", (due - Now()).TotalSeconds() - 5));
  ASSERT_TRUE(driver->RunUntil([&] { return Now() >= due.AddSeconds(-1); }, 10));
  Manager().UpdateView();
  EXPECT_EQ(Own().lives, 4);
  EXPECT_THAT(Texts(), Contains("1s"));

  ASSERT_TRUE(driver->RunUntil([&] { return Now() >= due; }, 2));
  Wait(1.05);
  EXPECT_EQ(Saved().privateData.lives, 5);
  EXPECT_THAT(Texts(), Contains("Full"));
}

// A language, as the device names it, and how the lives window tells the time to the next life in it.
class NextLifeIn : public Lives, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NextLifeIn, ReadsAsItsLanguageWritesIt) {
  options.language = GetParam().first;
  StartInHub(4, 0);
  Windows().ShowWindow("Decor/WMoreLives");
  Wait(1);
  EXPECT_THAT(Texts(), Contains(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Languages, NextLifeIn,
                         testing::Values(std::pair{"en", "Next life in 29m 57s"},
                                         std::pair{"tr", "Sonraki cana 29 dk 57 sn var"},
                                         std::pair{"de", "Nächstes Leben in 29 Min. 57 Sek."}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(Lives, ALifeRegainedOnTheWinScreenComesOnTopOfTheOneWon) {
  StartInHub(2, 0);
  // Two lives minus one, plus the one won, make 2; the skipped half hour adds the third.
  Manager().ReducesLives(1);
  Manager().ForceChangeLife(1);
  Do("skip 1800");
  Wait(2);
  EXPECT_EQ(Saved().privateData.lives, 3);
}

TEST_F(Lives, RewardsPutOffTheNextLifeAndUnlimitedTimeDoesNotCount) {
  StartInHub(2, 0);
  Manager().ReducesLives(1);
  Do("skip 1000");
  // Of the 1900 seconds skipped next, 1800 fall into the unlimited time and do not count. With the
  // 1000 from before, 1100 have passed and 700 remain. The life reduced meanwhile is not taken.
  Utilities::AddRegular(Utilities::ParseRegular("30 infinite_life"));
  Manager().ReducesLives(1);
  Do("skip 1900");
  Wait(2);
  EXPECT_EQ(Own().lives, 1);
  EXPECT_NEAR(Manager().GetNextLiveTimeLeft(), 700, 5);

  // An equal start and end leave no unlimited time. After 1000 seconds 800 remain, and the
  // rewarded life adds a full 1800, giving 2600.
  Own().infiniteLifeStart = Own().infiniteLife;
  Own().lastTimeLivesChanged = Now().AddSeconds(-1000);
  Utilities::AddRegular(Utilities::ParseRegular("1 lives"));
  EXPECT_EQ(Own().lives, 2);
  EXPECT_EQ(Manager().GetNextLiveTimeLeft(), 2600);

  Manager().AddInfiniteLife(30);
  Manager().AddInfiniteLife(60);
  EXPECT_EQ(Manager().GetInfiniteLiveTimeLeft(), 90 * 60);
}

TEST_F(Lives, WithoutAnyPlayOffersARefillThatIsPaidOnce) {
  // The refill costs 30, so 29 gems are one short.
  StartInHub(0, 29);
  Press("play");
  Press("refill");
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WMoreLives"});
  EXPECT_EQ(Own().lives, 0);

  Own().totalGems = 70;
  PressTwice("refill");
  EXPECT_EQ(Saved().privateData.totalGems, 40);
  EXPECT_EQ(Saved().privateData.lives, 5);

  Press("lives");
  EXPECT_EQ(OpenWindows(), Paths{"Decor/WMoreLives"});
  // With full lives the window still opens but has no refill button.
  EXPECT_FALSE(Scene::Find("refill"));
}

}  // namespace
}  // namespace tilenook
