/*
 * Lists five chest offers whose ids, prices and targets match the ids, prices and gem amounts of
 * rows 35 to 39 in ShopData; the two copies are kept in step by hand.
 */
#include "services/tables/treasure_chest_data.h"

namespace tilenook {

std::vector<Column> TreasureChestDataRow::Columns() {
  return {{"Id", &id},
          {"Price", &price},
          {"Target", &target},
          {"Description", &description},
          {"RibbonText", &ribbonText},
          {"Requirement", &requirement}};
}

// Each chest adds 150 to the target and 3.00 to the price.
TreasureChestData::TreasureChestData() {
  // clang-format off
  Add("row1", {"treasure_chest_1", "2.99", "150", "Your next chest will fit MORE gems!", "", "game_level:>= 25"});
  Add("row2", {"treasure_chest_2", "5.99", "300", "Your next chest will fit MORE gems!", "", "game_level:>= 25"});
  Add("row3", {"treasure_chest_3", "8.99", "450", "Your next chest will fit MORE gems!", "", "game_level:>= 25"});
  Add("row4", {"treasure_chest_4", "11.99", "600", "Your next chest will fit MORE gems!", "", "game_level:>= 25"});
  // The last chest has its own text, since no further one follows; a sixth row would need the two
  // descriptions rearranged.
  Add("row5", {"treasure_chest_5", "14.99", "750", "This is the final chest!", "", "game_level:>= 25"});
  // clang-format on
}

}  // namespace tilenook
