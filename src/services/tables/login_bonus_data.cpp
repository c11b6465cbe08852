/*
 * Fills the login calendar's prize table, with each row's cells in the order day, prize, quantity.
 */
#include "services/tables/login_bonus_data.h"

namespace tilenook {

std::vector<Column> LoginBonusDataRow::Columns() { return {{"Day", &day}, {"Prize", &prize}, {"Qty", &qty}}; }

// The row name repeats the day, "Day10" for 10, so the two change together.
LoginBonusData::LoginBonusData() {
  // clang-format off
  Add("Day1", {"1", "money", "100"});
  Add("Day2", {"2", "infinite_life", "10"});
  Add("Day3", {"3", "gem", "10"});
  Add("Day4", {"4", "infinite_life", "10"});
  Add("Day5", {"5", "money", "200"});
  Add("Day6", {"6", "infinite_life", "15"});
  Add("Day7", {"7", "gem", "30"});
  // Days 1 to 7 each have a row; from here on only every fifth day does, up to 75. Day 8 or 11,
  // for instance, has no row.
  Add("Day10", {"10", "money", "150"});
  Add("Day15", {"15", "double_drill", "2"});
  Add("Day20", {"20", "gem", "30"});
  Add("Day25", {"25", "money", "250"});
  Add("Day30", {"30", "gem", "40"});
  Add("Day35", {"35", "double_bomb", "2"});
  Add("Day40", {"40", "gem", "50"});
  Add("Day45", {"45", "money", "200"});
  Add("Day50", {"50", "double_drill", "3"});
  Add("Day55", {"55", "gem", "50"});
  Add("Day60", {"60", "money", "300"});
  Add("Day65", {"65", "gem", "60"});
  Add("Day70", {"70", "double_battery", "3"});
  Add("Day75", {"75", "gem", "60"});
  // clang-format on
}

}  // namespace tilenook
