/*
 * Fills the achievements table from cell texts. Targets and rewards line up by position: in row1
 * the first target, 100, stands beside money:500 and the last, 10000, beside money:2500.
 */
#include "services/tables/achievements.h"

namespace tilenook {

// The order here is the order of the cells in each Add call, since Read pairs them by position.
std::vector<Column> AchievementsRow::Columns() {
  return {
      {"TextureName", &textureName}, {"Target", &target}, {"Reward", &reward}, {"Description", &description}};
}

// Targets are written without digit grouping, because the comma separates list entries: "1,000"
// would be read as 1 and 0.
Achievements::Achievements() {
  // clang-format off
  Add("row1", {"Trusted Seller", "100,500,1000,5000,10000", "money:500|money:1000|money:1500|money:2000|money:2500",
      "Complete {0} Levels"});
  Add("row2", {"Master Trader", "2000,5000,15000,45000,100000", "gem:3|gem:5|gem:10|gem:20|gem:30",
      "Sell {0} items"});
  Add("row3", {"Golden Business", "10000,50000,100000,500000,1000000",
      "magnet:2|magnet:4|magnet:6|magnet:8|magnet:10", "Earn {0} money"});
  Add("row4", {"Stuff Sweeper", "5000,10000,35000,85000,150000",
      "binoculars:2|binoculars:4|binoculars:6|binoculars:8|binoculars:10", "Remove {0} items in Match-3 games"});
  Add("row5", {"Decor Collector", "50,100,150,200,250", "gem:3|gem:5|gem:10|gem:20|gem:30", "Own {0} Decor items"});
  Add("row6", {"Quillmoor Fan", "50,150,300,500,1000", "money:500|money:1000|money:1500|money:2000|money:2500",
      "Find {0} Quillmoor Logos"});
  Add("row7", {"Coin Collector", "100,300,500,1000,1500",
      "magnifier:2|magnifier:4|magnifier:6|magnifier:8|magnifier:10", "Find {0} Loose Coins"});
  // clang-format on
}

}  // namespace tilenook
