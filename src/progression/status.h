/*
 * Defines the kinds of action that can be counted and a table that gives each its name. The enum
 * value is the index into the table, so both lists must keep the same order and length. GameStatus
 * also relies on this: it walks the table's size and casts each index to a kind.
 */
#pragma once

#include <array>
#include <string_view>

namespace tilenook {

// A kind of game action, counted by the statistics and the daily tasks. Both the values and the names are
// saved.
enum class Status {
  // Values count up from 0, so inserting or moving a kind would change the meaning of numbers
  // already saved.
  generate_drill,
  generate_bomb,
  generate_battery,
  // The six colours, values 3 to 8, must stay together with red first: TaskDraw gets a colour by
  // adding 0 to 5 to red.
  destroy_tile_red,
  destroy_tile_green,
  destroy_tile_blue,
  destroy_tile_yellow,
  destroy_tile_purple,
  destroy_tile_cyan,
  earn_points,
  destroy_tile_any,
  generate_keys,
  earn_moves,
  generate_power_up,
  use_moves,
  destroy_power_up,
  complete_level,
  use_boosters,
  open_starbox,
  combine_drill_drill,
  combine_bomb_bomb,
  combine_battery_battery,
  destroy_tile_random_1,
  destroy_tile_random_2,
  destroy_tile_random_3,
  // Value 25. A new kind goes after this one, with its name at the end of the table and the
  // table's size raised.
  spin_fortune_wheel,
};

// With fewer than 26 names this would still compile and leave the last ones empty; with more it
// would not compile.
inline constexpr std::array<std::string_view, 26> kStatusNames = {"generate_drill",
                                                                  "generate_bomb",
                                                                  "generate_battery",
                                                                  "destroy_tile_red",
                                                                  "destroy_tile_green",
                                                                  "destroy_tile_blue",
                                                                  "destroy_tile_yellow",
                                                                  "destroy_tile_purple",
                                                                  "destroy_tile_cyan",
                                                                  "earn_points",
                                                                  "destroy_tile_any",
                                                                  "generate_keys",
                                                                  "earn_moves",
                                                                  "generate_power_up",
                                                                  "use_moves",
                                                                  "destroy_power_up",
                                                                  "complete_level",
                                                                  "use_boosters",
                                                                  "open_starbox",
                                                                  "combine_drill_drill",
                                                                  "combine_bomb_bomb",
                                                                  "combine_battery_battery",
                                                                  "destroy_tile_random_1",
                                                                  "destroy_tile_random_2",
                                                                  "destroy_tile_random_3",
                                                                  "spin_fortune_wheel"};

// A number outside 0 to 25 makes at() throw. That covers negative ones too, which become huge when
// cast to size_t.
constexpr std::string_view ToString(Status status) { return kStatusNames.at(static_cast<size_t>(status)); }

}  // namespace tilenook
