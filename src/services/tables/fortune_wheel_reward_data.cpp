/*
 * Fills the fortune wheel's table, where each row's cells stand in the order of the pairs in
 * Columns().
 */
#include "services/tables/fortune_wheel_reward_data.h"

namespace tilenook {

std::vector<Column> FortuneWheelRewardDataRow::Columns() {
  return {{"Description", &description}, {"Sprite", &sprite}, {"Item", &item}, {"Persen", &persen}};
}

// The Persen cells add up to 100 (5 + 15 + 5 + 20 + 10 + 10 + 10 + 25), so raising one slice means
// lowering another.
FortuneWheelRewardData::FortuneWheelRewardData() {
  // clang-format off
  Add("row1", {"Gem", "gem", "6 gem", "5"});
  Add("row2", {"Money", "money", "30 money", "15"});
  Add("row3", {"Boosters", "-", "2 booster", "5"});
  Add("row4", {"Money", "money", "20 money", "20"});
  Add("row5", {"Gem", "gem", "4 gem", "10"});
  Add("row6", {"Boosters", "-", "1 booster", "10"});
  Add("row7", {"Money", "money", "50 money", "10"});
  // The amount in this item is in minutes, as the description shows.
  Add("row8", {"Infinite Lives 10 minutes", "infinite_life", "10 infinite_life", "25"});
  // clang-format on
}

}  // namespace tilenook
