/*
 * Pairs event names with the plain structs sent under them. The bus matches both the text and the
 * payload's type, so publisher and subscriber must agree on the struct as well as the name.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace tilenook {

// The names of the event bus's events, each with its payload.
namespace EventBusType {
inline constexpr std::string_view ADD_COMMIT_ID = "add_commit_id";                    // CommitIdData
inline constexpr std::string_view WEEKEND_LEVEL_COMPLETE = "weekend_level_complete";  // LevelCompleteData
inline constexpr std::string_view BUY_MONTHLY_PASS = "buy_monthly_pass";              // DailyRewardData
// Carries the same struct as BUY_MONTHLY_PASS, so only the name tells the two events apart.
inline constexpr std::string_view PURCHASE_DAILY_REWARD_ITEM =
    "purchase_daily_reward_item";                                               // DailyRewardData
inline constexpr std::string_view ADD_CURRENCY_POINTS = "add_currency_points";  // PointsManagerAddData
// The text is shorter than the constant's name, and the text is what the bus matches.
inline constexpr std::string_view SUBSTRACT_CURRENCY_POINTS =
    "sub_currency_points";  // PointsManagerSubstractData
// FortuneWheelRewardData2
inline constexpr std::string_view LOCALIZE_FORTUNE_WHEEL_REWARD = "localize_fortune_wheel_reward";
}  // namespace EventBusType

namespace EventBusData {

struct CommitIdData {
  std::string commitIdStr;
};

struct DailyRewardData {
  std::string shopProductID;
  std::string itemId;
  int max = 0;
  std::string reward;
};

struct FortuneWheelRewardData2 {
  std::vector<std::string> rewardsStr;
};

struct LevelCompleteData {
  int af_level = 0;
  int fail_count = 0;
  int level_set = 0;
  int move_left = 0;
};

struct PointsManagerAddData {
  int amount = 0;
  bool useAnimation = false;
  Vec2 fromPosition;
};

// A type of its own, though it lacks only fromPosition: a handler for PointsManagerAddData is not
// reached by it.
struct PointsManagerSubstractData {
  int amount = 0;
  bool useAnimation = false;
};

}  // namespace EventBusData
}  // namespace tilenook
