/*
 * Keeps the daily reward items in the saved record: purchases add days, and claims turn the days
 * that have passed into granted rewards. In an item, max is the total of days bought and count the
 * days still unpaid. ClaimableDays decides what a claim pays, and the gauges and texts are derived
 * from the same numbers.
 */
#include "events/bonus/daily_reward.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/clock/game_time.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/text_helpers.h"

namespace tilenook::DailyReward {
namespace {

auto& Items() { return SaveManager::privateData().dailyRewards; }

// The item moves on before anything is granted, because granting saves.
void Claim(const std::string& id) {
  DailyRewardItem* item = Items().Find(id);
  if (!item) return;
  // One set of rewards per day, parsed up front because the item may be erased before they are
  // granted. With 5 days left and the last claim 3 days ago, 3 sets are paid and 2 days remain.
  std::vector<std::vector<RegularData>> days(ClaimableDays(*item));
  for (auto& rewards : days) rewards = Utilities::ParseRegular(item->reward);

  item->count -= static_cast<int>(days.size());
  item->lastClaim = GameTime::Now();
  // From here on the item pointer may be dangling.
  if (item->count <= 0) Items().erase(id);
  for (const auto& rewards : days) Utilities::AddRegular(rewards, true);
  SaveManager::SaveGame();
}

std::string Describe(const DailyRewardItem& item, int64_t days) {
  std::vector<std::string> entries;
  for (const RegularData& reward : Utilities::ParseRegular(item.reward)) {
    entries.push_back(Utilities::AddCommas(static_cast<int>(reward.amount * days)) + " " +
                      Utilities::GetIcon(reward.texture));
  }
  return Join(entries, ", ");
}

}  // namespace

void SubscribeToEventBus(const Object& owner) {
  for (const auto name : {EventBusType::BUY_MONTHLY_PASS, EventBusType::PURCHASE_DAILY_REWARD_ITEM}) {
    EventBus::Subscribe<EventBusData::DailyRewardData>(name, owner, AddDailyReward);
  }
}

void AddDailyReward(const EventBusData::DailyRewardData& data) {
  Log::Info("DailyReward AddDailyReward Method Execute");
  if (!Items().contains(data.itemId)) {
    // Dating the last claim to yesterday makes the first day claimable at once.
    Items()[data.itemId] = {.lastClaim = GameTime::Now().Date().AddDays(-1),
                            .id = data.itemId,
                            .reward = Split(data.reward, ",")};
  }
  // An item that is already there keeps its reward and its last claim. Buying 30 days with 12 of
  // 30 left gives a max of 60 and a count of 42.
  Items()[data.itemId].max += data.max;
  Items()[data.itemId].count += data.max;
  SaveManager::SaveGame();
}

std::vector<std::string> GetAllActiveDailyReward() {
  std::vector<std::string> ids;
  for (const auto& [id, item] : Items()) {
    if (item.count > 0) ids.push_back(id);
  }
  return ids;
}

int ClaimableDays(const DailyRewardItem& item) {
  // Compares calendar dates, not hours: after a claim at 23:50, the next day is due at midnight. A
  // clock set back gives 0, and days beyond those left are not paid.
  return std::max(0, std::min((GameTime::Now().Date() - item.lastClaim.Date()).Days(), item.count));
}

bool AnyRewardToClaim() {
  return std::any_of(Items().begin(), Items().end(),
                     [](auto& entry) { return RewardCanClaim(entry.second); });
}

void ClaimDailyReward(const std::string& id) {
  Claim(id);
  WrapperClass::LogEvent("Claim DailyReward");
}

void ClaimAllDailyReward() {
  // Goes through a copy of the ids, as Claim erases items that run out.
  for (const std::string& id : GetAllActiveDailyReward()) Claim(id);
  WrapperClass::LogEvent("Claim DailyReward");
}

std::string GetDailyRewardString(const DailyRewardItem& item) { return Describe(item, 1); }

std::string GetRewardLeftString(const DailyRewardItem& item) { return Describe(item, item.count); }

std::string GetDayString(const DailyRewardItem& item) {
  // With 28 of 30 days left and one claimable, this gives "3 / 30".
  return fmt::format("{} / {}", item.max - item.count + ClaimableDays(item), item.max);
}

}  // namespace tilenook::DailyReward
