/*
 * Keeps the count of login days in the player's record and works out which day earns the next
 * reward. The count stands still while a reward is waiting, so CheckLoginBonus asks
 * IsLoginRewardDue before it adds a day.
 */
#include "decor/hub/login_days.h"

#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/tables/login_bonus_data.h"

namespace tilenook {
namespace {

constexpr int kFirstLevel = 5;
constexpr int kDaysBetweenLateRewards = 5;

int NextRewardDay(const PrivateData& record) {
  const auto& rows = LoginBonusData::Instance().Rows;
  const int lastClaimed = record.lastDayLoginBonusClaimed;
  // Past the table, rewards go on at a fixed distance: if the last row were day 30 and it was
  // claimed, the next would be 35. The table must have at least one row.
  if (record.totalLoginDays >= rows.back().day || lastClaimed == rows.back().day) {
    return lastClaimed + kDaysBetweenLateRewards;
  }
  const auto claimed =
      std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.day == lastClaimed; });
  // A claimed day that is not in the table starts again at the first row. The step to the next row
  // is in bounds, as the last row was dealt with above.
  return claimed == rows.end() ? rows.front().day : std::next(claimed)->day;
}

}  // namespace

bool IsLoginRewardDue() {
  const PrivateData& record = SaveManager::privateData();
  return record.totalLoginDays >= NextRewardDay(record);
}

void CheckLoginBonus() {
  const TimeManager& clock = *Core::Instance().timeManager;
  if (!clock.IsServerTimeAvailable()) return;
  if (!Settings::cheatActivate && SaveManager::publicData().currentLevelPlayed < kFirstLevel) return;

  PrivateData& record = SaveManager::privateData();
  const DateTime now = clock.ServerTime();
  // Dates are compared without the time of day, and a clock that has gone back adds nothing.
  if (record.lastLoginBonusIncrease.Date() >= now.Date() || IsLoginRewardDue()) return;
  ++record.totalLoginDays;
  record.lastLoginBonusIncrease = now;
  SaveManager::SaveGame();
}

}  // namespace tilenook
