#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "progression/tasks/task_tables.h"

namespace tilenook {

struct TaskData;

// One of the day's tasks, as it stands.
struct DailyTask {
  Status kind;
  int progress = 0;
  int goal = 0;

  bool IsComplete() const { return progress >= goal; }
};

// Three tasks a day, which count the game's statistics and pay points towards the rewards of a
// fourteen-day period. Days and periods roll over at start-up, and while the task window is open.
class TaskManager : public Component {
 public:
  void Init();
  bool Available() const;

  // Starts a period when the record has none, as after a reset of the game.
  TaskData& Data();
  DailyTask TaskAt(int difficulty);

  // In seconds; not above 0 once it is over.
  double PeriodTimeLeft();
  double DayTimeLeft();
  // Both save.
  void StartOverTask();
  void ResetAllDailyTask();
  // Pays for another task in this one's place, and saves. False when the gems are short.
  bool Refresh1Task(int difficulty);

  bool CanClaimReward(int position);
  bool AnyRewardCanClaim();
  // Pays and saves. False for a reward that is not reached or is claimed already.
  bool ClaimReward(int position);

  // Whether the window should open by itself: once a period, and when a task is half or wholly done.
  bool ShouldShowWTask();
  // Records that it has.
  void UpdateAutoPopupData();

  // The window has nothing left to animate.
  void MarkProgressShown();

  // As the window last showed them.
  std::array<int, TaskTables::kTasksPerDay> TasksLastPoint{};
  int LastTotalPoint = 0;
  bool anyTaskCompleted = false;  // since the window was last opened
  Event<> OnBadgesChanged;        // anyTaskCompleted or AnyRewardCanClaim may have changed

 private:
  struct Threshold {
    int difficulty;
    int percent;
  };

  void OnEnable() override;
  void OnDisable() override;
  void TryUpdateTaskProgress(Status status, int value);
  void CompleteTask(int difficulty);
  // Those that a task has reached without the window having opened for it.
  std::vector<Threshold> NewThresholds();

  bool doneInit = false;
};

// The game's one task manager.
TaskManager& Tasks();

}  // namespace tilenook
