/*
 * Holds the boosters' texts, prices and unlock rules, and works out the unlock level from the
 * requirement text. Id casts Idx straight to AmuletID, so a row's number has to agree with that
 * enum.
 */
#include "services/tables/booster_data.h"

#include "engine/core/strings.h"

namespace tilenook {

// The first requirement that starts with "game_level:", in any letter case, decides. The number
// must follow a space: "game_level:>= 13" splits into "game_level:>=" and "13" and gives 13, while
// "game_level:>=13" stays in one piece, fails to parse and gives 0, the same as no requirement.
int BoosterDataRow::UnlockAtLevel() const {
  for (const std::string& requirement : requirements) {
    if (ToLower(requirement).starts_with("game_level:"))
      return ParseInt(Split(requirement, " ").back()).value_or(0);
  }
  return 0;
}

// Cells are matched to this list by position, so a column added in the middle shifts the cells
// after it in every row.
std::vector<Column> BoosterDataRow::Columns() {
  return {{"Idx", &idx},
          {"Name", &name},
          {"Sprite", &sprite},
          {"Type", &type},
          {"HasCooldown", &hasCooldown},
          {"Description", &description},
          {"UsageInfo", &usageInfo},
          {"Price", &price},
          {"Amount", &amount},
          {"PriceType", &priceType},
          {"ShopRequirement", &shopRequirement},
          {"Requirements", &requirements}};
}

// The price is for the whole amount: Hammer at 18 for 3 comes to 6 each. An empty ShopRequirement
// becomes an empty list, not a list with one empty text.
BoosterData::BoosterData() {
  // clang-format off
  Add("Hammer", {"0", "Hammer", "hammer", "Amulet", "FALSE", "Destroy a selected tile", "Tap a tile to destroy it",
      "18", "3", "gem", "", "game_level:>= 7"});
  Add("Saw", {"1", "Saw", "saw", "Amulet", "FALSE", "Destroy all tiles in the row of the selected tile",
      "Tap a tile to destroy its entire row", "25", "3", "gem", "", "game_level:>= 13"});
  Add("Scraper", {"2", "Scraper", "scraper", "Amulet", "FALSE",
      "Destroy all tiles in the column of the selected tile", "Tap a tile to destroy its entire column", "25", "3",
      "gem", "", "game_level:>= 17"});
  Add("Shuffle", {"3", "Shuffle", "shuffle", "Amulet", "FALSE", "Shuffle all the tiles",
      "Tap a tile to shuffle all tiles", "30", "3", "gem", "", "game_level:>= 18"});
  Add("Double_Drill", {"4", "Double_Drill", "double_drill", "HeadStartBooster", "FALSE",
      "Start the game with 2 drills", "", "15", "3", "", "", "game_level:>= 15"});
  Add("Double_Bomb", {"5", "Double_Bomb", "double_bomb", "HeadStartBooster", "FALSE", "Start the game with 2 bombs",
      "", "20", "3", "", "", "game_level:>= 21"});
  Add("Double_Battery", {"6", "Double_Battery", "double_battery", "HeadStartBooster", "FALSE",
      "Start the game with 2 batteries", "", "25", "3", "", "", "game_level:>= 27"});
  // clang-format on
}

}  // namespace tilenook
