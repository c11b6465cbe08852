/*
 * Counts the player's moves during a weekly event and pays a reward at each target reached. Init
 * sets up the event, reads targets and rewards from the remote configuration, and fits the saved
 * record to them. After that, AddMovesCount raises the count and Claim marks a target and pays it.
 * `targetsMove`, `rewardsList` and the saved claim list share one index, so they have to stay in
 * step.
 */
#include "events/collector/moves_collector.h"

#include "decor/decor_manager.h"
#include "decor/tables/client_room_data.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "events/remote_event_manager.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

constexpr int kLevelsShownLocked = 10;
constexpr int BONUS_MONEY = 50;
constexpr int BONUS_DIVISOR = 2;

PrivateData& Record() { return SaveManager::privateData(); }

// A missing entry and a text that can't be parsed both give an empty result, so one bad entry
// doesn't stop the others.
std::optional<RegularData> ParseReward(const std::vector<std::string>& texts, int index) {
  try {
    return Utilities::ParseRegular(texts.at(index)).at(0);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void MovesCollector::Init() {
  if (!currentActiveEvent && EventConfiguration()) {
    currentActiveEvent = {Schedule::Next(Weekday::Friday), Schedule::Next(Weekday::Saturday)};
  }
  if (!IsDue()) return;
  // The targets are read once, since ReadTargets appends to its lists. If none was valid,
  // `Initialized` stays false and the next Init tries again.
  if (!Initialized) ReadTargets();
  Initialized = !targetsMove.empty();
  // At every start, because the settings can begin the game afresh in the middle of a run.
  if (Initialized) SyncRecord();
}

bool MovesCollector::IsDue() const {
  if (!currentActiveEvent) return false;
  // Init creates the event only when there is a configuration, which this line relies on.
  const RemoteEventData& configuration = *EventConfiguration();
  // A forced event needs neither its dates nor the general permission.
  return configuration.IsForced("MC") ||
         (currentActiveEvent->IsReady() && configuration.AllowsMovesCollector());
}

void MovesCollector::ReadTargets() {
  const std::vector<std::string> targets = Split(EventConfiguration()->MCTarget, "|");
  const std::vector<std::string> rewards = Split(EventConfiguration()->MCReward, "|");
  for (int i = 0; i < Count(targets); ++i) {
    const int moves = ParseInt(Trim(targets[i])).value_or(0);
    const std::optional<RegularData> reward = ParseReward(rewards, i);
    // Target and reward are dropped as a pair. With "50|x|200" the second reward goes too, so 200
    // keeps the third one.
    if (moves <= 0 || !reward) {
      Log::Warning("[MovesCollector] error parse Moves Collector Target from Remote Event Data");
      continue;
    }
    targetsMove.push_back(moves);
    rewardsList.push_back(*reward);
  }
  if (targetsMove.empty()) Log::Warning("[MovesCollector] targets move count is 0");
}

void MovesCollector::SyncRecord() {
  PrivateData& record = Record();
  const bool isNewWeek = record.movesCollectorResetDate <= GameTime::Now();
  // Nothing changes within a run while the number of targets stays the same. A different number
  // clears the claims but keeps the moves.
  if (!isNewWeek && record.movesCollectorClaimList.size() == targetsMove.size()) return;
  record.movesCollectorClaimList.assign(targetsMove.size(), false);
  if (isNewWeek) {
    // A date still at the epoch means that no run has been recorded yet, and the moves counted so
    // far are kept.
    if (record.movesCollectorResetDate > DateTime::Epoch()) {
      record.movesCollectorCurrentMovesCount = movesLeft = movesCountBeforeAddMovesLeft = 0;
    }
    // The end of this run is the moment from which the next one counts as new.
    record.movesCollectorResetDate = currentActiveEvent->endDate;
  }
  SaveManager::SaveGame();
}

bool MovesCollector::IsAnyEventAvailable() const { return Initialized && IsDue(); }

bool MovesCollector::HasUnlocked() { return SaveManager::publicData().currentLevelPlayed >= UNLOCK_LEVEL; }

bool MovesCollector::CanShow() {
  return SaveManager::publicData().currentLevelPlayed >= UNLOCK_LEVEL - kLevelsShownLocked;
}

bool MovesCollector::IsCounting() const {
  return IsAnyEventAvailable() && HasUnlocked() && !IsLastRewardClaimed();
}

bool MovesCollector::CanPopUpWindow() const {
  return Core::Instance().timeManager->IsServerTimeAvailable() && IsCounting() && !IsComplete();
}

bool MovesCollector::ShouldShowWindow() const {
  // True as soon as one reached target is unclaimed.
  for (int target = 0; target < Count(targetsMove); ++target) {
    if (CanClaim(target)) return true;
  }
  return false;
}

int MovesCollector::CurrentMovesCount() { return Record().movesCollectorCurrentMovesCount; }

int MovesCollector::MovesToNextTarget() const {
  // Takes the first larger target in list order, so the targets should ascend: with 50, 100 and
  // 200, a count of 60 gives 40. Past the last it gives 0.
  for (const int target : targetsMove) {
    if (target > CurrentMovesCount()) return target - CurrentMovesCount();
  }
  return 0;
}

bool MovesCollector::IsClaimed(int target) {
  const std::vector<bool>& claimed = Record().movesCollectorClaimList;
  return target < Count(claimed) && claimed.at(target);
}

// `Initialized` guarantees at least one target, without which the index would be -1.
bool MovesCollector::IsLastRewardClaimed() const { return Initialized && IsClaimed(Count(targetsMove) - 1); }

bool MovesCollector::CanClaim(int target) const {
  return CurrentMovesCount() >= targetsMove.at(target) && !IsClaimed(target);
}

void MovesCollector::AddMovesCount(int move) {
  if (!IsAnyEventAvailable()) return;
  movesLeft = move;
  // Keeps the count from before this addition beside the new one. With TotalMoves() at 200, a
  // count of 190 and 30 moves, it holds 190, the record gets 200 and `movesLeft` stays 30.
  movesCountBeforeAddMovesLeft = std::min(CurrentMovesCount(), TotalMoves());
  Record().movesCollectorCurrentMovesCount = std::min(movesCountBeforeAddMovesLeft + move, TotalMoves());
  SaveManager::SaveGame();
}

void MovesCollector::Claim(int target, Vec2 position) const {
  if (!CanClaim(target)) return;
  // Marked before paying, so a repeated call for this target stops at CanClaim.
  Record().movesCollectorClaimList.at(target) = true;
  Utilities::AddRegular({rewardsList.at(target)}, true, position);
  SaveManager::SaveGame();
  WrapperClass::LogEvent("claim_move_collector");
}

void MovesCollector::TryAddRewardBonus() {
  // `currentMultipler` remembers the steps already added, so repeated calls add only new ones.
  // From 0, five finished rooms give 5 / 2 = 2 steps: 100 more money and 2 more gems per matching
  // reward. Call it after the targets are read, because steps are used up even on an empty list.
  const int steps = Decor().GetRoomCompleteCount(RoomType::REGULAR) / BONUS_DIVISOR - currentMultipler;
  if (steps < 1) return;
  currentMultipler += steps;
  for (RegularData& reward : rewardsList) {
    if (reward.type == RegularType::Money) reward.amount += BONUS_MONEY * steps;
    if (reward.type == RegularType::Gem) reward.amount += steps;
  }
}

}  // namespace tilenook
