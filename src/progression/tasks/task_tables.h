#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "progression/status.h"

// The numbers of the daily tasks. A day has one task of each difficulty, and its position is its difficulty.
namespace tilenook::TaskTables {

inline constexpr int kTasksPerDay = 3;
inline constexpr int kLevelToUnlock = 10;
inline constexpr int kPeriodDays = 14;
inline constexpr int kRefreshCost = 15;
inline constexpr std::array kDailyTaskPoint{10, 15, 25};
// The points needed for each reward of the period.
inline constexpr std::array kCheckpoint{0, 225, 450, 630};
inline constexpr int kGrandReward = 3;
// The progress at which the window opens by itself.
inline constexpr std::array kAutoPopupPercent{50, 100};

// The candidates for each reward.
inline const std::array<std::vector<std::string_view>, kCheckpoint.size()> kRewards{{
    {"100 money"},
    {"3 double_drill", "3 double_bomb", "3 double_battery"},
    {"60 infinite_life", "30 infinite_drill", "30 infinite_bomb", "30 infinite_battery"},
    {"3 double_drill|3 double_bomb|3 double_battery",
     "120 infinite_life,60 infinite_drill,45 infinite_bomb,45 infinite_battery|2 booster"},
}};

struct Task {
  Status kind;
  std::array<int, kTasksPerDay> goal;
};

inline constexpr std::array kAllTasks{
    Task{Status::destroy_tile_any, {350, 800, 1300}},
    Task{Status::generate_power_up, {15, 30, 60}},
    Task{Status::use_moves, {150, 300, 650}},
    Task{Status::destroy_power_up, {20, 45, 70}},
    Task{Status::complete_level, {15, 25, 35}},
    Task{Status::earn_moves, {50, 100, 150}},
    Task{Status::generate_drill, {10, 30, 60}},
    Task{Status::generate_bomb, {8, 15, 30}},
    Task{Status::generate_battery, {5, 10, 20}},
    Task{Status::use_boosters, {1, 3, 5}},
    Task{Status::open_starbox, {1, 3, 5}},
    Task{Status::destroy_tile_random_1, {100, 300, 600}},
    Task{Status::destroy_tile_random_2, {250, 800, 1500}},
    Task{Status::destroy_tile_random_3, {400, 1000, 2500}},
    Task{Status::combine_drill_drill, {5, 12, 25}},
    Task{Status::combine_bomb_bomb, {3, 7, 15}},
    Task{Status::combine_battery_battery, {3, 7, 15}},
    Task{Status::spin_fortune_wheel, {2, 5, 10}},
};

// The first two days of every period.
inline constexpr std::array kEarlyTasks{
    std::array{Status::destroy_tile_any, Status::use_moves, Status::destroy_tile_random_1},
    std::array{Status::earn_moves, Status::destroy_tile_random_2, Status::complete_level},
};

// In the order of the number of colours that they ask for.
inline const std::vector<Status> kRandomColorTasks{
    Status::destroy_tile_random_1, Status::destroy_tile_random_2, Status::destroy_tile_random_3};
inline const std::vector<Status> kPowerUpTasks{Status::generate_power_up, Status::destroy_power_up,
                                               Status::generate_drill, Status::generate_bomb};

}  // namespace tilenook::TaskTables
