/*
 * Draws the rewards of a task period and the tasks of each day, and replaces single tasks on
 * request. A task's difficulty is also its position in the goal and progress maps, so entries are
 * added in order and replaced in place. NewPeriod prepares the lists that NewDay writes to, and
 * NewDay prepares those that Swap needs.
 */
#include "progression/tasks/task_draw.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "progression/tasks/task_tables.h"

namespace tilenook::TaskDraw {
namespace {

using namespace TaskTables;
using Kinds = std::vector<Status>;

constexpr int kChipColors = 6;

std::vector<std::string> GetMainTaskRewards(std::string_view previousGrandReward) {
  std::vector<std::string> rewards;
  for (const auto& candidates : kRewards) rewards.emplace_back(Random::Game().Pick(candidates));
  const auto& grand = kRewards[kGrandReward];
  // Uses the first candidate, or the second if the first was the previous grand reward, so it
  // never repeats directly. Without a previous one the random pick stands.
  if (!previousGrandReward.empty()) rewards[kGrandReward] = grand[grand[0] == previousGrandReward ? 1 : 0];
  return rewards;
}

// The day's other tasks, and with each of them the tasks that are too much like it.
Kinds GetExcludeTasks(const TaskData& data, int difficulty) {
  Kinds excluded;
  for (const auto& [kind, goal] : data.dailyTasksGoal) excluded.push_back(kind);
  // The task being replaced must not rule out its own group. In NewDay this position is not filled
  // yet, so nothing is erased.
  if (InRange(excluded, difficulty)) excluded.erase(excluded.begin() + difficulty);
  for (const Kinds* group : {&kRandomColorTasks, &kPowerUpTasks}) {
    if (std::ranges::find_first_of(excluded, *group) != excluded.end())
      excluded.insert(excluded.end(), group->begin(), group->end());
  }
  return excluded;
}

Kinds Candidates(const TaskData& data, int difficulty, const Kinds& shown) {
  const Kinds excluded = GetExcludeTasks(data, difficulty);
  Kinds candidates;
  for (const Task& task : kAllTasks) {
    if (!Contains(excluded, task.kind) && !Contains(shown, task.kind)) candidates.push_back(task.kind);
  }
  return candidates;
}

Status DrawDailyKind(const TaskData& data, int difficulty) {
  // The first days come from a fixed table, with one row per day and one column per difficulty.
  if (InRange(kEarlyTasks, data.refreshDailyTasksCount))
    return kEarlyTasks[data.refreshDailyTasksCount][difficulty];
  Kinds candidates = Candidates(data, difficulty, data.shownTasks.at(difficulty));
  // Late in a period, every kind that fits the day may have had its turn.
  if (candidates.empty()) candidates = Candidates(data, difficulty, {});
  return Random::Game().Pick(candidates);
}

// Draws without repeats, so count must not exceed the six colours.
Kinds GetRandomColorTasks(int count) {
  Kinds left;
  for (int color = 0; color < kChipColors; ++color)
    left.push_back(static_cast<Status>(static_cast<int>(Status::destroy_tile_red) + color));
  Kinds colors;
  while (Count(colors) < count) {
    colors.push_back(Random::Game().Pick(left));
    RemoveFirst(left, colors.back());
  }
  return colors;
}

void Put(OrderedMap<Status, int>& tasks, int position, Status kind, int value) {
  if (InRange(tasks, position)) {
    // Overwriting the entry keeps its position; erasing and adding again would put it last and
    // shift the difficulty of the others.
    tasks.begin()[position] = {kind, value};
  } else {
    tasks[kind] = value;
  }
}

void SetTask(TaskData& data, int difficulty, Status kind) {
  // A kind outside the list gives 0 and skips this; the first in the list gets one colour, the
  // second two.
  if (const int colors = IndexOf(kRandomColorTasks, kind) + 1)
    data.randomColorsTask = GetRandomColorTasks(colors);
  Put(data.dailyTasksProgress, difficulty, kind, 0);
  Put(data.dailyTasksGoal, difficulty, kind,
      std::ranges::find(kAllTasks, kind, &Task::kind)->goal.at(difficulty));
  // NewDay's draw comes first in this list, which Swap relies on when it shortens the list to one.
  data.shownRefreshTasks.at(difficulty).push_back(kind);
  for (const int percent : kAutoPopupPercent)
    data.alreadyShowAutoPopUpReachPercentWTaskList.at(difficulty)[percent] = false;
}

}  // namespace

TaskData NewPeriod(DateTime now, std::string_view previousGrandReward) {
  return {.mainTaskEndDate = now.Date().AddDays(kPeriodDays),
          .mainTaskRewards = GetMainTaskRewards(previousGrandReward),
          .mainTaskRewardsClaimed = std::vector<bool>(kCheckpoint.size()),
          .shownTasks = std::vector<Kinds>(kTasksPerDay)};
}

void NewDay(TaskData& data, DateTime now) {
  data.dailyTasksGoal.clear();
  data.dailyTasksProgress.clear();
  data.randomColorsTask.clear();
  data.dailyTaskRefreshUsed = 0;
  data.shownRefreshTasks.assign(kTasksPerDay, {});
  data.alreadyShowAutoPopUpReachPercentWTaskList.assign(kTasksPerDay, {});
  // An end date still ahead is kept, so drawing again early does not lengthen the day.
  if (data.dailyTaskEndDate <= now) data.dailyTaskEndDate = now.Date().AddDays(1);
  for (int difficulty = 0; difficulty < kTasksPerDay; ++difficulty) {
    const Status kind = DrawDailyKind(data, difficulty);
    SetTask(data, difficulty, kind);
    // Only the day's own draws are noted here; a kind that came in by Swap can still be drawn on a
    // later day of the period.
    data.shownTasks.at(difficulty).push_back(kind);
  }
  // Raised after the loop so that all of the day's tasks use the same row of the early table.
  ++data.refreshDailyTasksCount;
}

void Swap(TaskData& data, int difficulty) {
  Kinds& shown = data.shownRefreshTasks.at(difficulty);
  // Once no unseen kind fits, the memory of the day's swaps is dropped so that there is something
  // to pick.
  if (Candidates(data, difficulty, shown).empty()) {
    Log::Warning("[TaskManager] reset shown refresh tasks with difficulty " + std::to_string(difficulty));
    shown.resize(1);  // the day's own draw
  }
  const Kinds candidates = Candidates(data, difficulty, shown);
  const Status kind = Random::Game().Pick(candidates);
  ++data.dailyTaskRefreshUsed;
  // Has to happen before SetTask, which overwrites the old kind and may store new colours.
  if (Contains(kRandomColorTasks, data.dailyTasksGoal.begin()[difficulty].first))
    data.randomColorsTask.clear();
  SetTask(data, difficulty, kind);
}

}  // namespace tilenook::TaskDraw
