/*
 * Checks which events reach the analytics service and how ads are offered, counted, paid and
 * explained. Tests start a returning player, attach a log, and call WrapperClass directly or let
 * an ad run for a second. The callbacks and flags are static, so each test sets the ones it relies
 * on.
 */
#include "frame/event_bus.h"
#include "frame/settings.h"
#include "support/game/analytics_log.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;

using WrapperClassTest = GameTest;

TEST_F(WrapperClassTest, EventsReachTheServiceOnlyFromOrdinaryPlay) {
  const AnalyticsLog& log = AnalyticsLog::Attach();
  WrapperClass::LogEvent("too early");
  EXPECT_TRUE(log.names.empty());

  StartReturning();
  const AnalyticsLog& later = AnalyticsLog::Attach();
  WrapperClass::Init();
  EventBus::TriggerEvent(EventBusType::WEEKEND_LEVEL_COMPLETE,
                         EventBusData::LevelCompleteData{.move_left = 4});
  Settings::cheatActivate = true;
  WrapperClass::LogEvent("cheating");
  // Asserts rather than expects, because values[0] below needs an entry. Neither the early event
  // nor the cheating one may be among the names.
  ASSERT_THAT(later.names, ElementsAre("weekend_level_result"));
  EXPECT_EQ(later.values[0].at("move_left"), AnalyticsValue(4));
}

TEST_F(WrapperClassTest, WithoutAServiceNoAdIsReadyOrShown) {
  StartReturning();
  EXPECT_FALSE(WrapperClass::IsAdReady(AdsID::Helper, AdsTarget::None));
  WrapperClass::ShowAd(AdsID::Helper, AdsTarget::None);
  EXPECT_FALSE(WrapperClass::isWatchingAds);
}

TEST_F(WrapperClassTest, RewardedAdsCountAgainstTheDailyLimit) {
  options.ads = true;
  StartReturning(R"({"private": {"zh": 8, "an": true}})");
  const AnalyticsLog& log = AnalyticsLog::Attach();
  int rewards = 0;
  WrapperClass::OnRewardGranted = [&] { ++rewards; };

  // A new player counts as a spender, whose limit is three.
  for (int i = 0; i < 4; ++i) {
    // Eight requests in four rounds still pay three times. The total of ads viewed goes from 8 to
    // 11 and passes ten on the way, which logs the one event.
    WrapperClass::ShowAd(AdsID::Helper, AdsTarget::LevelFailed);
    WrapperClass::ShowAd(AdsID::Helper, AdsTarget::LevelFailed);
    Wait(1);
  }
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(Saved().privateData.limitAdsBonusCounter[3], 3);
  EXPECT_EQ(Saved().privateData.totalAdsViewed, 11);
  EXPECT_THAT(log.names, ElementsAre("ads_watched_10"));
  // The limit is kept per target, so the wheel is still on offer after LevelFailed has used up its
  // three.
  EXPECT_TRUE(WrapperClass::IsAdReady(AdsID::Neutral, AdsTarget::SpinWheel));
  EXPECT_FALSE(WrapperClass::IsAdReady(AdsID::Interstitial, AdsTarget::None));

  // The two calls together add one view, from 11 to 12.
  WrapperClass::OnRewardGrantedHandler("Interstitial");
  WrapperClass::OnRewardGrantedHandler(AdsID::Interstitial);
  EXPECT_EQ(SaveManager::privateData().totalAdsViewed, 12);
  EXPECT_EQ(WrapperClass::AdsAvailableCount(AdsTarget::LevelFailed), 0);
}

TEST_F(WrapperClassTest, AnInterstitialDoesNotPayTheLastRewardAgain) {
  options.ads = true;
  StartReturning();
  int rewards = 0;
  WrapperClass::OnRewardGranted = [&] { ++rewards; };
  // The reward callback stays set after the first ad. The interstitial raises the views to 2 but
  // must not call it again.
  for (const AdsID id : {AdsID::Neutral, AdsID::Interstitial}) {
    WrapperClass::ShowAd(id, AdsTarget::None);
    Wait(1);
  }
  EXPECT_EQ(SaveManager::privateData().totalAdsViewed, 2);
  EXPECT_EQ(rewards, 1);
}

TEST_F(WrapperClassTest, ADeclinedAdIsExplained) {
  StartReturning();
  bool declined = false;
  WrapperClass::OnRewardDeclined = [&] { declined = true; };
  WrapperClass::OnRewardDeclinedHandler();
  Do("until AllScene/WInfo");
  EXPECT_TRUE(declined);
  EXPECT_THAT(Texts(), Contains("Watch the video to the end to get your reward."));
}

TEST_F(WrapperClassTest, AnAdThatCannotShowIsExplainedAndPaysNothing) {
  StartReturning();
  const AnalyticsLog& log = AnalyticsLog::Attach();
  bool called = false;
  // One function serves the three outcomes, so a call to any of them would show.
  WrapperClass::OnRewardGranted = WrapperClass::OnRewardDeclined =
      WrapperClass::OnRewardUnavailable = [&] { called = true; };
  // Set by hand, as if an ad were open, to see that the failure clears it.
  WrapperClass::isWatchingAds = true;
  WrapperClass::OnRewardVideoShowFailedHandler();
  Do("until AllScene/WInfo");
  EXPECT_FALSE(called);
  EXPECT_FALSE(WrapperClass::isWatchingAds);
  EXPECT_THAT(log.names, ElementsAre("ad_show_failed"));
  EXPECT_THAT(Texts(), Contains("The video could not be shown. Please try again later."));
}

}  // namespace
}  // namespace tilenook
