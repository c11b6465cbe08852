#pragma once

#include <string_view>

#include "frame/save/feature_records.h"

// The random choices of the daily tasks. They change nothing but the record that they are given.
namespace tilenook::TaskDraw {

// With its rewards, but without tasks. Its grand reward is not the previous one.
TaskData NewPeriod(DateTime now, std::string_view previousGrandReward);
void NewDay(TaskData& data, DateTime now);
// Replaces the task at a position with one that the day has not shown there.
void Swap(TaskData& data, int difficulty);

}  // namespace tilenook::TaskDraw
