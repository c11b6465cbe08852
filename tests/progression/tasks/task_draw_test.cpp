/*
 * Tests the drawing of daily tasks on plain task data, without a running game. A period is created
 * first, then days are drawn into it and single tasks swapped, with the same data passed along so
 * that kinds already shown are remembered. One shared check states what makes a day valid and is
 * applied after each random draw and each swap.
 */
#include "progression/tasks/task_draw.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "progression/tasks/task_tables.h"

namespace tilenook {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum Status;

const DateTime kStart(2030, 1, 8, 10);

Status KindAt(const TaskData& data, int position) { return data.dailyTasksGoal.begin()[position].first; }

// Goals and progress must list the same three different kinds in the same order, with at most one
// colour task and one power-up task. The fatal count check comes first because the loop reads
// three positions.
void ExpectASoundDay(const TaskData& data) {
  ASSERT_EQ(Count(data.dailyTasksGoal), 3);
  std::set<Status> kinds;
  int colorTasks = 0;
  int powerUpTasks = 0;
  int colorsWanted = 0;
  for (int i = 0; i < 3; ++i) {
    const Status kind = KindAt(data, i);
    EXPECT_EQ(data.dailyTasksProgress.begin()[i].first, kind);
    kinds.insert(kind);
    colorTasks += Contains(TaskTables::kRandomColorTasks, kind);
    powerUpTasks += Contains(TaskTables::kPowerUpTasks, kind);
    // The place in the list, counted from one, is the number of colours a task needs:
    // destroy_tile_random_2 needs 2. Other kinds must add 0, which relies on IndexOf giving -1 for
    // them.
    colorsWanted += IndexOf(TaskTables::kRandomColorTasks, kind) + 1;
  }
  EXPECT_EQ(Count(kinds), 3);
  EXPECT_LE(colorTasks, 1);
  EXPECT_LE(powerUpTasks, 1);
  EXPECT_EQ(Count(std::set(data.randomColorsTask.begin(), data.randomColorsTask.end())), colorsWanted);
}

TEST(TaskDraw, APeriodBeginsWithTwoFixedDays) {
  TaskData data = TaskDraw::NewPeriod(kStart, "");
  TaskDraw::NewDay(data, kStart);
  EXPECT_THAT(data.dailyTasksGoal, ElementsAre(Pair(destroy_tile_any, 350), Pair(use_moves, 300),
                                               Pair(destroy_tile_random_1, 600)));
  EXPECT_EQ(data.dailyTaskEndDate, DateTime(2030, 1, 9));
  EXPECT_EQ(data.mainTaskEndDate, DateTime(2030, 1, 22));
  // The second draw brings the second fixed day even though three calendar days have passed: draws
  // count, not dates.
  TaskDraw::NewDay(data, kStart.AddDays(3));
  EXPECT_THAT(data.dailyTasksGoal,
              ElementsAre(Pair(earn_moves, 50), Pair(destroy_tile_random_2, 800), Pair(complete_level, 35)));
}

TEST(TaskDraw, GrandRewardsAlternate) {
  const auto& grand = TaskTables::kRewards.back();
  // The argument is the previous period's grand reward; the new period must offer the other of the
  // two.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(TaskDraw::NewPeriod(kStart, grand[i % 2]).mainTaskRewards[3], grand[1 - i % 2]);
}

// More days than there are kinds, so that the draws run out of fresh ones.
TEST(TaskDraw, EveryDayIsSoundAndKindsRepeatOnlyWhenNoneIsLeft) {
  for (int seed = 0; seed < 50; ++seed) {
    Random::SeedAll(seed);
    TaskData data = TaskDraw::NewPeriod(kStart, "");
    for (int day = 0; day < 20; ++day) {
      TaskDraw::NewDay(data, kStart.AddDays(day));
      ExpectASoundDay(data);
    }
    // The first position goes through 18 different kinds before the remaining two of the 20 days
    // repeat any.
    EXPECT_EQ(Count(std::set(data.shownTasks[0].begin(), data.shownTasks[0].begin() + 18)), 18);
  }
}

TEST(TaskDraw, SwapsKeepThePositionAndGoThroughEveryKindBeforeRepeating) {
  TaskData data = TaskDraw::NewPeriod(kStart, "");
  TaskDraw::NewDay(data, kStart);
  data.dailyTasksProgress[use_moves] = 7;
  std::set<Status> seen{KindAt(data, 2)};
  for (int swap = 1; swap <= 40; ++swap) {
    TaskDraw::Swap(data, 2);
    ExpectASoundDay(data);
    const bool isNew = seen.insert(KindAt(data, 2)).second;
    // The other two positions hold two of the 18 kinds, leaving 16 here. The starting kind and 15
    // swaps use them up, so swap 16 is the first repeat.
    EXPECT_EQ(isNew, swap < 16) << swap;
  }
  EXPECT_THAT(data.dailyTasksProgress,
              ElementsAre(Pair(destroy_tile_any, 0), Pair(use_moves, 7), Pair(testing::_, 0)));
  EXPECT_EQ(data.dailyTaskRefreshUsed, 40);
}

}  // namespace
}  // namespace tilenook
