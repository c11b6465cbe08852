#pragma once

#include <string>
#include <vector>

namespace tilenook {

class Object;
struct DailyRewardItem;
namespace EventBusData {
struct DailyRewardData;
}

// Rewards that last a number of days, such as a monthly pass. A claim pays every day that has passed since
// the last, so none is lost. Items are named by their ids and always changed in the record itself.
namespace DailyReward {

void SubscribeToEventBus(const Object& owner);
// An id that is there already gets more days.
void AddDailyReward(const EventBusData::DailyRewardData& data);

// The ids of the items with days left.
std::vector<std::string> GetAllActiveDailyReward();
int ClaimableDays(const DailyRewardItem& item);
inline bool RewardCanClaim(const DailyRewardItem& item) { return ClaimableDays(item) > 0; }
bool AnyRewardToClaim();

void ClaimDailyReward(const std::string& id);
void ClaimAllDailyReward();

// With icons: what one day pays, and what all the days left do.
std::string GetDailyRewardString(const DailyRewardItem& item);
std::string GetRewardLeftString(const DailyRewardItem& item);
// "2 / 30": the day that a claim would reach.
std::string GetDayString(const DailyRewardItem& item);

}  // namespace DailyReward
}  // namespace tilenook
