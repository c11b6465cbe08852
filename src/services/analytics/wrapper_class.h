#pragma once

#include <memory>
#include <string_view>

#include "engine/core/action.h"
#include "services/analytics/outside_services.h"

namespace tilenook {

// The game's only door to analytics and ads. With no service attached, events are dropped and no ad is ever
// ready, so no ad button shows.
class WrapperClass {
 public:
  static void Init();

  // Dropped in debug builds, with cheats on, and until start-up has ended.
  static void LogEvent(std::string_view eventName, const AnalyticsValues& values = {},
                       bool forAttribution = true);

  // False once today's limit for the purpose is used up. Players who are free of ads get no interstitials.
  static bool IsAdReady(AdsID id, AdsTarget target);
  // Set OnRewardGranted first. Does nothing while another ad runs.
  static void ShowAd(AdsID id, AdsTarget target);
  // How many more the player may watch today; it can be negative.
  static int AdsAvailableCount(AdsTarget target);
  static bool NoAdsStatus();

  // For the ad service. Only the first form counts towards the total of ads watched.
  static void OnRewardGrantedHandler(std::string_view id);
  static void OnRewardGrantedHandler(AdsID id);
  static void OnRewardDeclinedHandler();
  static void OnRewardVideoShowFailedHandler();
  static void OnRewardUnavailableHandler();

  static inline std::shared_ptr<AnalyticsService> analyticsService;
  static inline std::shared_ptr<AdService> adService;

  // They stay set after they have run; wrap what captures an object in IfAlive.
  static inline Action OnRewardGranted;
  static inline Action OnRewardDeclined;
  static inline Action OnRewardUnavailable;

  static inline AdsTarget currentlyShowAdsTarget = AdsTarget::None;
  static inline bool isWatchingAds = false;
};

}  // namespace tilenook
