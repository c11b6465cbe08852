/*
 * Lists the packs of the booster shop with their prices before and after the discount. Rows come
 * in twos, a small pack and then a large one with the same pair number. Nothing here computes a
 * price: both are written out, so a change to BasePrice calls for a new Price as well.
 */
#include "services/tables/booster_shop_data.h"

namespace tilenook {

// Read matches cells to this list by position. Items is a text list split at "|", and each entry
// keeps its amount in front: "3 Hammer|3 Shuffle" gives "3 Hammer" and "3 Shuffle".
std::vector<Column> BoosterShopDataRow::Columns() {
  return {{"Id", &id},       {"Pair", &pair},  {"Type", &type}, {"BasePrice", &basePrice},
          {"Items", &items}, {"Price", &price}};
}

// Price is BasePrice less 5% for the small pack of a pair and less 10% for the large one, rounded
// to a whole number with halves going up. For hammer_3, 36 * 0.95 = 34.2 gives 34; for hammer_9,
// 108 * 0.9 = 97.2 gives 97; for saw_3, 50 * 0.95 = 47.5 gives 48.
BoosterShopData::BoosterShopData() {
  // clang-format off
  Add("row1", {"hammer_3", "1", "0", "36", "3 Hammer", "34"});
  // GetRow finds this pack as "row2", not as "hammer_9". A bare number is a position counted from
  // 0, so GetRow("2") gives row3.
  Add("row2", {"hammer_9", "1", "0", "108", "9 Hammer", "97"});
  Add("row3", {"saw_3", "2", "0", "50", "3 Saw", "48"});
  Add("row4", {"saw_9", "2", "0", "150", "9 Saw", "135"});
  Add("row5", {"scraper_3", "3", "0", "50", "3 Scraper", "48"});
  Add("row6", {"scraper_9", "3", "0", "150", "9 Scraper", "135"});
  Add("row7", {"shuffle_3", "4", "0", "60", "3 Shuffle", "57"});
  Add("row8", {"shuffle_9", "4", "0", "180", "9 Shuffle", "162"});
  Add("row9", {"shuffle_hammer_3", "5", "0", "90", "3 Hammer|3 Shuffle", "86"});
  Add("row10", {"shuffle_hammer_9", "5", "0", "270", "9 Hammer|9 Shuffle", "243"});
  Add("row11", {"shuffle_saw_3", "6", "0", "100", "3 Saw|3 Shuffle", "95"});
  Add("row12", {"shuffle_saw_9", "6", "0", "300", "9 Saw|9 Shuffle", "270"});
  Add("row13", {"shuffle_scraper_3", "7", "0", "100", "3 Scraper|3 Shuffle", "95"});
  Add("row14", {"shuffle_scraper_9", "7", "0", "300", "9 Scraper|9 Shuffle", "270"});
  Add("row15", {"saw_scraper_3", "8", "0", "90", "3 Saw|3 Shuffle", "86"});
  Add("row16", {"saw_scraper_9", "8", "0", "270", "9 Saw|9 Shuffle", "243"});
  Add("row17", {"double_drill_3", "9", "0", "30", "3 Double_Drill", "29"});
  Add("row18", {"double_drill_9", "9", "0", "90", "9 Double_Drill", "81"});
  Add("row19", {"double_bomb_3", "10", "0", "40", "3 Double_Bomb", "38"});
  Add("row20", {"double_bomb_9", "10", "0", "120", "9 Double_Bomb", "108"});
  Add("row21", {"double_battery_3", "11", "0", "50", "3 Double_Battery", "48"});
  Add("row22", {"double_battery_9", "11", "0", "150", "9 Double_Battery", "135"});
  Add("row23", {"double_blast_3", "12", "0", "65", "3 Double_Drill|3 Double_Bomb", "62"});
  Add("row24", {"double_blast_9", "12", "0", "195", "9 Double_Drill|9 Double_Bomb", "176"});
  // Some item names from here on are in lower case. Reading keeps the spelling, so code that
  // compares them with "Hammer" or "Double_Drill" has to ignore case.
  Add("row25", {"headstarts_pack_3", "13", "0", "120", "3 double_drill|3 double_bomb|3 double_battery", "114"});
  Add("row26", {"headstarts_pack_9", "13", "0", "360", "9 double_drill|9 double_bomb|9 double_battery", "324"});
  Add("row27", {"boosters_pack_5", "14", "0", "230", "5 hammer|5 saw|5 scraper", "219"});
  Add("row28", {"boosters_pack_15", "14", "0", "690", "15 hammer|15 saw|15 scraper", "621"});
  // The number in the id is not the amount: infinite_lives_2 holds 120 infinite_life and
  // infinite_lives_4 holds 240, which is 60 for each.
  Add("row29", {"infinite_lives_2", "15", "0", "150", "120 infinite_life", "143"});
  Add("row30", {"infinite_lives_4", "15", "0", "300", "240 infinite_life", "270"});
  Add("row31", {"drills_3", "16", "0", "80", "3 Saw|3 Double_Drill", "76"});
  Add("row32", {"drills_9", "16", "0", "240", "9 Saw|9 Double_Drill", "216"});
  Add("row33", {"mega_pack_3", "17", "0", "316",
      "3 hammer|3 saw|3 scraper|3 shuffle|3 double_drill|3 double_bomb|3 double_battery", "300"});
  Add("row34", {"mega_pack_9", "17", "0", "948",
      "9 hammer|9 saw|9 scraper|9 shuffle|9 double_drill|9 double_bomb|9 double_battery", "853"});
  Add("row35", {"boosters_lives_2", "18", "0", "326", "3 hammer|3 saw|3 scraper|3 shuffle|120 infinite_life", "310"});
  Add("row36", {"boosters_lives_4", "18", "0", "1010", "9 hammer|9 saw|9 scraper|9 shuffle|240 infinite_life",
      "909"});
  // Type 1 begins here. The id repeats the base price and the amount of currency is twice that: 30
  // gives 60, and 375 gives 750.
  Add("row37", {"halloween_coupons_30", "19", "1", "30", "60 seasonal_currency", "29"});
  Add("row38", {"halloween_coupons_90", "19", "1", "90", "180 seasonal_currency", "81"});
  Add("row39", {"halloween_coupons_50", "20", "1", "50", "100 seasonal_currency", "48"});
  Add("row40", {"halloween_coupons_150", "20", "1", "150", "300 seasonal_currency", "135"});
  Add("row41", {"halloween_coupons_75", "21", "1", "75", "150 seasonal_currency", "71"});
  Add("row42", {"halloween_coupons_225", "21", "1", "225", "450 seasonal_currency", "203"});
  Add("row43", {"halloween_coupons_90", "22", "1", "90", "180 seasonal_currency", "86"});
  Add("row44", {"halloween_coupons_270", "22", "1", "270", "540 seasonal_currency", "243"});
  Add("row45", {"halloween_coupons_125", "23", "1", "125", "250 seasonal_currency", "119"});
  Add("row46", {"halloween_coupons_375", "23", "1", "375", "750 seasonal_currency", "338"});
  // clang-format on
}

}  // namespace tilenook
