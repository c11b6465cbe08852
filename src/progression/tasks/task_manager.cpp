/*
 * Counts the game's status events towards three daily tasks, turns finished tasks into points, and
 * pays the rewards that those points reach. Init must run before an event counts, because it pads
 * older records and rolls over a day or period that has ended. Saved state lives in the record
 * behind Data, while TasksLastPoint and LastTotalPoint hold what the window last displayed and lag
 * behind it until the window catches up. A new period also draws a new day, and drawing a day
 * saves.
 */
#include "progression/tasks/task_manager.h"

#include "board/session/session_info.h"
#include "engine/core/lists.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/game_status.h"
#include "progression/tasks/task_draw.h"
#include "rules/level_rule.h"
#include "services/analytics/wrapper_class.h"
#include "ui/balances/currency_managers.h"

namespace tilenook {
namespace {

using namespace TaskTables;

// TaskAt reads both collections by position without a check, so Init draws a new day when either
// holds fewer than three entries.
bool HasTasks(const TaskData& data) {
  return Count(data.dailyTasksGoal) >= kTasksPerDay && Count(data.dailyTasksProgress) >= kTasksPerDay;
}

// Resizing keeps the entries that exist and adds default ones, so a list shorter than the tables
// can be read with at afterwards.
void PadLists(TaskData& data) {
  data.mainTaskRewardsClaimed.resize(kCheckpoint.size());
  data.shownTasks.resize(kTasksPerDay);
  data.shownRefreshTasks.resize(kTasksPerDay);
  data.alreadyShowAutoPopUpReachPercentWTaskList.resize(kTasksPerDay);
}

// Power-ups that come about while pieces fall are not the player's work.
bool FellIntoPlace(Status status) {
  // Only these three statuses can be refused. Anything else counts in every mode.
  if (status != Status::generate_drill && status != Status::generate_bomb &&
      status != Status::generate_battery)
    return false;
  if (SessionInfo::current && SessionInfo::current->rule)
    return SessionInfo::current->rule->GetMode() == PlayingMode::Gravity;
  Log::Warning("[TaskManager] error : no level is running");
  return false;
}

}  // namespace

TaskManager& Tasks() { return *Core::Instance().taskManager; }

void TaskManager::OnEnable() {
  GameStatus::Instance().OnGameStatusAdd.Resubscribe(
      *this, [this](Status status, int value) { TryUpdateTaskProgress(status, value); });
}

void TaskManager::OnDisable() { GameStatus::Instance().OnGameStatusAdd.Unsubscribe(*this); }

void TaskManager::Init() {
  // The flag is set by the first call, so a later one changes nothing.
  if (std::exchange(doneInit, true)) return;
  TaskData& data = Data();
  PadLists(data);
  // The period is checked before the day because StartOverTask draws a day as well, so one call
  // covers both having ended.
  if (data.mainTaskRewards.size() < kRewards.size() || PeriodTimeLeft() <= 0) {
    StartOverTask();
  } else if (!HasTasks(data) || DayTimeLeft() <= 0) {
    ResetAllDailyTask();
  }
  // Needed when neither reset ran: progress from an earlier run counts as seen, and the window
  // animates only what comes after.
  MarkProgressShown();
}

bool TaskManager::Available() const {
  return doneInit && SaveManager::publicData().currentLevelPlayed >= kLevelToUnlock;
}

TaskData& TaskManager::Data() {
  std::optional<TaskData>& data = SaveManager::privateData().taskData;
  if (!data) {
    Log::Info("[TaskManager] task data null");
    // This fills the record before it calls Data again, so the two do not call each other
    // endlessly.
    StartOverTask();
  }
  return data.value();
}

DailyTask TaskManager::TaskAt(int difficulty) {
  // Entries are keyed by kind, but their position is the difficulty. Both collections must
  // therefore hold the tasks in the same order.
  const auto [kind, progress] = Data().dailyTasksProgress.begin()[difficulty];
  return {kind, progress, Data().dailyTasksGoal.begin()[difficulty].second};
}

double TaskManager::PeriodTimeLeft() { return (Data().mainTaskEndDate - GameTime::Now()).TotalSeconds(); }
double TaskManager::DayTimeLeft() { return (Data().dailyTaskEndDate - GameTime::Now()).TotalSeconds(); }

void TaskManager::StartOverTask() {
  std::optional<TaskData>& data = SaveManager::privateData().taskData;
  // The old grand reward is read before the assignment replaces the record that holds it.
  const bool hadRewards = data && InRange(data->mainTaskRewards, kGrandReward);
  data = TaskDraw::NewPeriod(GameTime::Now(), hadRewards ? data->mainTaskRewards[kGrandReward] : "");
  ResetAllDailyTask();
}

void TaskManager::ResetAllDailyTask() {
  TaskDraw::NewDay(Data(), GameTime::Now());
  // Must follow the draw, since it reads the progress of the new tasks.
  MarkProgressShown();
  SaveManager::SaveGame();
}

bool TaskManager::Refresh1Task(int difficulty) {
  GemsManager& gems = *Core::Instance().gemsManager;
  if (!gems.HasAmount(kRefreshCost)) return false;
  // Read before the swap, because the analytics event reports the task that was given up.
  const Status replaced = TaskAt(difficulty).kind;
  TaskDraw::Swap(Data(), difficulty);
  TasksLastPoint.at(difficulty) = 0;
  // Last, so that its save holds both the price and the task.
  gems.TrySubtract(kRefreshCost, GemSpending::TaskRefresh, true);
  WrapperClass::LogEvent("Refresh Task", {{"id", std::string(ToString(replaced))}});
  return true;
}

void TaskManager::TryUpdateTaskProgress(Status status, int value) {
  if (!Available()) return;
  const bool isWantedColor = Contains(Data().randomColorsTask, status);
  for (int i = 0; i < kTasksPerDay; ++i) {
    const DailyTask task = TaskAt(i);
    // One of the day's chosen colours advances the colour task, whose kind is a different status.
    // Any other status must equal the task's own kind.
    if (isWantedColor ? !Contains(kRandomColorTasks, task.kind) : task.kind != status) continue;
    // A finished task stops here, so CompleteTask pays its points once.
    if (task.IsComplete() || FellIntoPlace(status)) return;
    // Progress stops at the goal: at 340 of 350, a value of 25 adds only 10.
    Data().dailyTasksProgress[task.kind] += std::min(value, task.goal - task.progress);
    if (TaskAt(i).IsComplete()) CompleteTask(i);
    return;
  }
}

void TaskManager::CompleteTask(int difficulty) {
  Data().totalTaskPoint += kDailyTaskPoint.at(difficulty);
  anyTaskCompleted = true;
  OnBadgesChanged.Raise();
  for (int i = 0; i < kTasksPerDay; ++i) {
    if (!TaskAt(i).IsComplete()) return;
  }
  WrapperClass::LogEvent("Complete All DailyTasks");
}

bool TaskManager::CanClaimReward(int position) {
  // The first checkpoint is 0, so its reward needs no points. With 230 points, positions 0 and 1
  // are reached and position 2, at 450, is not.
  return Data().totalTaskPoint >= kCheckpoint.at(position) && !Data().mainTaskRewardsClaimed.at(position);
}

bool TaskManager::AnyRewardCanClaim() {
  for (int i = 0; i < Count(kCheckpoint); ++i) {
    if (CanClaimReward(i)) return true;
  }
  return false;
}

bool TaskManager::ClaimReward(int position) {
  if (!CanClaimReward(position)) return false;
  DialogueChannels::DialogueEvent.Raise("claim_task_reward");
  const std::vector<RegularData> rewards = Utilities::ParseRegular(Data().mainTaskRewards.at(position));
  // Marked before the items are added, so a repeated call is refused, and the save below holds
  // both.
  Data().mainTaskRewardsClaimed.at(position) = true;
  Utilities::AddRegular(rewards, true);
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Claim DailyTask Reward " + std::to_string(position));
  return true;
}

bool TaskManager::ShouldShowWTask() {
  if (!Available()) return false;
  return !Data().alreadyShowAutoPopupWTask || !NewThresholds().empty();
}

void TaskManager::UpdateAutoPopupData() {
  Data().alreadyShowAutoPopupWTask = true;
  for (const auto [difficulty, percent] : NewThresholds())
    Data().alreadyShowAutoPopUpReachPercentWTaskList.at(difficulty)[percent] = true;
  SaveManager::SaveGame();
}

std::vector<TaskManager::Threshold> TaskManager::NewThresholds() {
  std::vector<Threshold> thresholds;
  for (int i = 0; i < kTasksPerDay; ++i) {
    const DailyTask task = TaskAt(i);
    for (const int percent : kAutoPopupPercent) {
      // Multiplying instead of dividing avoids rounding: half of 15 is reached at 8 (800 >= 750)
      // but not at 7 (700). The 64-bit type keeps large counts from overflowing.
      const bool reached = int64_t{task.progress} * 100 >= int64_t{task.goal} * percent;
      if (reached && !Data().alreadyShowAutoPopUpReachPercentWTaskList.at(i)[percent])
        thresholds.push_back({i, percent});
    }
  }
  return thresholds;
}

void TaskManager::MarkProgressShown() {
  LastTotalPoint = Data().totalTaskPoint;
  for (int i = 0; i < kTasksPerDay; ++i) TasksLastPoint.at(i) = TaskAt(i).progress;
}

}  // namespace tilenook
