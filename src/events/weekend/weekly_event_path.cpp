// One weekend: its dates, its stages and its chests.

#include "board/level/level_design.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "events/weekend/weekly_event.h"
#include "frame/clock/game_time.h"
#include "frame/save/save_manager.h"
#include "progression/reward_chance.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

constexpr int kMaxChests = WeeklyEvent::Event::kChestSkins.size();

// With equal chances.
RewardChance::PairList Choice(const std::vector<std::string>& options) {
  return {options, std::vector(options.size(), 1)};
}

// Draws from each option on its own, so that a malformed string throws here and not when the chest
// is opened. "a,b|c" is tested as a, b and c; a draw from the whole string could miss the bad one.
bool CanBeOpened(const WeeklyEventReward& chest) {
  try {
    for (const std::string& option : Split(ReplaceAll(chest.rewardString, "|", ","), ",")) {
      RewardChance::GenerateRewards({Choice({option})});
    }
    return chest.target > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// The earliest of three dates is taken as the start, so an event made on a Saturday can begin by
// Sunday and need not wait for the next Friday.
WeeklyEvent::Event::Event(const std::vector<WeeklyEventReward>& chests)
    : countdownStartDate(Schedule::Next(Weekday::Thursday)),
      startDate(std::min({Schedule::Next(Weekday::Friday), Schedule::Next(Weekday::Saturday),
                          Schedule::Next(Weekday::Sunday)})),
      endDate(Schedule::Next(Weekday::Monday)) {
  for (const WeeklyEventReward& chest : chests) {
    // A chest left out leaves no gap: the ones after it move down, and chest indices count
    // accepted chests.
    if (Count(rewards) < kMaxChests && CanBeOpened(chest)) {
      rewards.push_back(chest);
    } else {
      Log::Warning("A weekend chest is left out: " + chest.rewardString);
    }
  }
}

EventStatus WeeklyEvent::Event::Status() const {
  if (HasExpired()) return EventStatus::Expired;
  if (IsReady()) return EventStatus::OnProgress;
  return ShouldShowCountdown() ? EventStatus::Countdown : EventStatus::NotReady;
}

bool WeeklyEvent::Event::ShouldShowCountdown() const {
  return GameTime::Server() > countdownStartDate && !HasStart();
}

int WeeklyEvent::Event::CurrentLevel() const { return Progress() ? Progress()->currentLevel : 0; }

// Rounds the level down to the highest checkpoint reached, or to 0 below the first.
int WeeklyEvent::Event::CurrentCheckPoint() const {
  if (CurrentLevel() >= SECOND_CHECKPOINT) return SECOND_CHECKPOINT;
  return CurrentLevel() >= FIRST_CHECKPOINT ? FIRST_CHECKPOINT : 0;
}

LevelDesign WeeklyEvent::Event::GetCurrentLevelDesign() const {
  return leveling.value().Design(CurrentLevel());
}

void WeeklyEvent::Event::CheckForResetLevel() const {
  // The exchange clears the flag as it reads it, so a second call does not set the player back
  // again.
  if (Progress() && std::exchange(Progress()->lastByPassOnHold, false)) {
    Progress()->currentLevel = CurrentCheckPoint();
  }
  SaveManager::SaveGame();
}

std::optional<int> WeeklyEvent::Event::GetNextReward() const {
  for (int chest = 0; chest < Count(rewards); ++chest) {
    // Chests with a target behind the current level are passed over even when unclaimed: at level
    // 10, unclaimed targets of 5, 10 and 20 give index 1.
    if (rewards[chest].target >= CurrentLevel() && !IsClaimed(chest)) return chest;
  }
  return std::nullopt;
}

bool WeeklyEvent::Event::IsClaimed(int chest) const {
  return Progress() && InRange(Progress()->rewardClaimed, chest) && Progress()->rewardClaimed[chest];
}

std::vector<RegularData> WeeklyEvent::Event::GetRewardsData(int chest) const {
  std::vector<RewardChance::PairList> groups;
  for (const std::string& group : Split(rewards.at(chest).rewardString, "|")) {
    groups.push_back(Choice(Split(group, ",")));
  }
  return RewardChance::GenerateRewards(groups);
}

void WeeklyEvent::Event::ClaimReward(bool containSeasonalCoupon) const {
  // Read before the flag is set, since afterwards GetNextReward would skip this chest. With no
  // chest left, value() throws and nothing is saved.
  const int chest = GetNextReward().value();
  Progress()->rewardClaimed.at(chest) = true;
  SaveManager::SaveGame();
  if (chest == kMaxChests - 1) WrapperClass::LogEvent("Complete WeeklyEvent");
  if (containSeasonalCoupon) WrapperClass::LogEvent("earn_coupon_WE", {{"tier", chest}});
  WrapperClass::LogEvent("Claim WeeklyEvent Reward", {{"No", chest}});
}

}  // namespace tilenook
