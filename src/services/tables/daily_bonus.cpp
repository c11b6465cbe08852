/*
 * Fills the daily bonus table, whose card chances add up to 100: seven cards at 12 and one at 16.
 */
#include "services/tables/daily_bonus.h"

namespace tilenook {

std::vector<Column> DailyBonusRow::Columns() {
  return {{"No", &no},
          {"Item", &item},
          {"Sprite", &sprite},
          {"ItemPercentage", &itemPercentage},
          {"Percentage", &percentage}};
}

DailyBonus::DailyBonus() {
  // clang-format off
  Add("row0", {"1", "1 double_drill", "double_drill", "100", "12"});
  Add("row1", {"2", "1 double_bomb", "double_bomb", "100", "12"});
  Add("row2", {"3", "1 double_battery", "double_battery", "100", "12"});
  Add("row3", {"4", "1 hammer", "hammer", "100", "12"});
  Add("row4", {"5", "1 saw", "saw", "100", "12"});
  Add("row5", {"6", "1 scraper", "scraper", "100", "12"});
  Add("row6", {"7", "1 shuffle", "shuffle", "100", "12"});
  // Items, sprites and item percentages line up by position. Money has 65 of 100 within a card of
  // 16, so 16 * 0.65 = 10.4 percent overall, and gems have 5.6.
  Add("row7", {"8", "50 money|4 gem", "money|gem", "65,35", "16"});
  // clang-format on
}

}  // namespace tilenook
