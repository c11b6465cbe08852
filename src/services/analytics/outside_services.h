#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/ordered_map.h"

// What an analytics service and an ad service must offer. The game ships with neither.
namespace tilenook {

using AnalyticsValue = std::variant<int, double, std::string>;
using AnalyticsValues = OrderedMap<std::string, AnalyticsValue>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Send(std::string_view eventName, const AnalyticsValues& values, bool forAttribution) = 0;
};

// The kind of placement. Interstitials give no reward.
enum class AdsID { SuccessLevelComplete, Helper, Neutral, Interstitial };

// What an ad is watched for. The value is its position in the saved counters.
enum class AdsTarget {
  None,
  SpinWheel,
  LoginBonus,
  LevelFailed,
  HammerBooster,
  StarBox,
  DailyBonus,
  LevelOfTheDay,
  WeeklyEvent,
  CalendarBonus,
  LevelCompleteBonus,
  BoosterAdsHelper,
  FreeDecorPromo,
};
inline constexpr int kAdsTargetCount = 13;

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool IsReady(AdsID id) const = 0;
  // Reports the outcome later, on the main thread, to one of WrapperClass's handlers.
  virtual void Show(AdsID id) = 0;
};

}  // namespace tilenook
