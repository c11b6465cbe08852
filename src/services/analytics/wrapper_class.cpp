/*
 * Passes events to the analytics service and runs one ad at a time. ShowAd notes the purpose and
 * raises isWatchingAds; the ad service answers later through a handler, and EndAd then restores
 * the sound, lowers the flag and runs the stored action. Until that happens, further calls to
 * ShowAd return at once. The saved daily counters, indexed by AdsTarget, are checked before a
 * rewarded ad and raised after it.
 */
#include "services/analytics/wrapper_class.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/event_bus.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/localisation/translation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Ads watched are still subtracted from this, which leaves it far above zero.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr std::array kMilestones = {10, 20, 30};

// A row is found by its position alone; the purpose serves the log. The spender limit replaces the
// normal one while the player has spender status.
struct DailyLimit {
  std::string_view purpose;
  int normal;
  int spender;
};

// In the order of AdsTarget.
constexpr std::array<DailyLimit, kAdsTargetCount> kDailyLimits = {{
    {"None", kNoLimit, kNoLimit},
    {"SpinWheel", 30, 10},
    {"LoginBonus", 1, 0},
    {"LevelFailed", 20, 3},
    {"HammerBooster", 10, 3},
    {"StarBox", kNoLimit, kNoLimit},
    {"DailyBonus", 2, 1},
    {"LevelOfTheDay", 5, 0},
    {"WeeklyEvent", 10, 0},
    {"CalendarBonus", 1, 1},
    {"LevelCompleteBonus", kNoLimit, kNoLimit},
    {"BoosterAdsHelper", kNoLimit, 0},
    {"FreeDecorPromo", kNoLimit, kNoLimit},
}};

void ReportWeekendLevel(EventBusData::LevelCompleteData level) {
  Log::Info("WrapperClass OnWeekendLevelCompleted Execute");
  WrapperClass::LogEvent("weekend_level_result",
                         {{"af_level", level.af_level},
                          {"fail_count", level.fail_count},
                          {"level_set", level.level_set},
                          {"move_left", level.move_left}},
                         false);
}

void CountReward(bool isInterstitial) {
  Log::Info("Reward Granted!");
  const AdsTarget target = WrapperClass::currentlyShowAdsTarget;
  const int index = static_cast<int>(target);
  std::vector<int>& counters = SaveManager::privateData().limitAdsBonusCounter;
  // Interstitials, ads without a purpose and purposes beyond the end of the saved list are not
  // counted, and nothing is saved here for them.
  if (isInterstitial || target == AdsTarget::None || !InRange(counters, index)) return;
  Log::Info(fmt::format("Limit Ads Count : {},{}", kDailyLimits.at(index).purpose, counters[index]));
  ++counters[index];
  SaveManager::SaveGame();
}

void Tell(std::string message) {
  Windows().ShowInfo({.message = std::move(message), .hasCloseButton = false});
}

void EndAd(const Action& then) {
  Audio::SetMusicVolume(1);
  Audio::SetSoundVolume(1);
  // Lowered before the action runs, so the action itself may show another ad.
  WrapperClass::isWatchingAds = false;
  Invoke(then);
}

}  // namespace

void WrapperClass::Init() {
  static bool subscribed = false;
  // The exchange sets the flag and gives its old value, so only the first call gets through. A
  // second subscription would report each weekend level twice.
  if (std::exchange(subscribed, true)) {
    Log::Info("Help.. Wrapper Object tries to subscribe itself to Event Bus more than once");
    return;
  }
  EventBus::Subscribe<EventBusData::LevelCompleteData>(EventBusType::WEEKEND_LEVEL_COMPLETE, Forever(),
                                                       ReportWeekendLevel);
}

void WrapperClass::LogEvent(std::string_view eventName, const AnalyticsValues& values, bool forAttribution) {
  if (Settings::cheatActivate || Core::isDebugBuild || !Core::alreadyInit) return;
  if (analyticsService) analyticsService->Send(eventName, values, forAttribution);
}

bool WrapperClass::IsAdReady(AdsID id, AdsTarget target) {
  if (!adService || !adService->IsReady(id)) return false;
  // Interstitials have no daily limit, and rewarded ads stay open to players who are free of ads.
  return id == AdsID::Interstitial ? !NoAdsStatus() : AdsAvailableCount(target) > 0;
}

void WrapperClass::ShowAd(AdsID id, AdsTarget target) {
  if (!adService || isWatchingAds) return;
  if (!IsAdReady(id, target)) {
    // Runs OnRewardUnavailable at once, inside this call. With no service, or while an ad runs, no
    // action is called at all.
    OnRewardUnavailableHandler();
    return;
  }
  // The last rewarded ad's action is still set, and would pay a second time.
  if (id == AdsID::Interstitial) OnRewardGranted = {};
  // Set before Show, because the reward handlers read the purpose and EndAd lowers the flag.
  currentlyShowAdsTarget = target;
  isWatchingAds = true;
  Audio::DuckMusic(0);
  adService->Show(id);
}

int WrapperClass::AdsAvailableCount(AdsTarget target) {
  const int index = static_cast<int>(target);
  const DailyLimit& limit = kDailyLimits.at(index);
  const std::vector<int>& counters = SaveManager::privateData().limitAdsBonusCounter;
  // A missing or negative counter counts as nothing watched. Someone who has watched 5 LevelFailed
  // ads and then gains spender status gets 3 - 5 = -2, which IsAdReady treats as used up.
  const int watched = InRange(counters, index) ? std::max(counters[index], 0) : 0;
  return (Core::Instance().IsSpenderBaseOnStatus() ? limit.spender : limit.normal) - watched;
}

bool WrapperClass::NoAdsStatus() {
  const PrivateData& data = SaveManager::privateData();
  // Free of ads for good, or until an end date that still lies ahead.
  return data.noAdsStatus || data.temporaryNoAdsEndDate > GameTime::Now();
}

void WrapperClass::OnRewardGrantedHandler(std::string_view id) {
  // Counted first, so that the save holds it.
  const int total = ++SaveManager::privateData().totalAdsViewed;
  CountReward(id == "Interstitial");
  EndAd(OnRewardGranted);
  // Sent only when the total is exactly 10, 20 or 30. Interstitials reported by this form count
  // here, though not towards the daily limits.
  if (Contains(kMilestones, total)) LogEvent(fmt::format("ads_watched_{}", total), {}, false);
}

void WrapperClass::OnRewardGrantedHandler(AdsID id) {
  CountReward(id == AdsID::Interstitial);
  EndAd(OnRewardGranted);
}

void WrapperClass::OnRewardDeclinedHandler() {
  Log::Info("Reward declined");
  Tell(Utilities::GetTranslationText("wait_ads_until_complete"));
  EndAd(OnRewardDeclined);
}

void WrapperClass::OnRewardVideoShowFailedHandler() {
  Log::Info("Reward video show failed");
  LogEvent("ad_show_failed", {}, false);
  Tell(Utilities::GetTranslationText("dependency_failed_info"));
  // No stored action runs after a failed show; the player only gets the message.
  EndAd({});
}

void WrapperClass::OnRewardUnavailableHandler() {
  Log::Info("Reward unavailable");
  EndAd(OnRewardUnavailable);
}

}  // namespace tilenook
