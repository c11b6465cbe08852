/*
 * Holds the shop's offers as rows of text cells. Columns() pairs 22 column names with the row's
 * fields, and the constructor adds 61 rows whose cells stand in that same order. Rows lean on one
 * another by id: CashbackFrom and ValueReference name other rows, and ReferenceSprite sometimes
 * does, so renaming an id means searching the other cells for it. Lists are packed into one cell
 * with "|" between the entries.
 */
#include "services/tables/shop_data.h"

namespace tilenook {

std::vector<Column> ShopDataRow::Columns() {
  // The field's type decides what its cell may hold: "1.99" goes to a float, "TRUE" to a bool, "60
  // gem|6 hammer" to a list of strings. Cells carry no names in the rows, so a column added in the
  // middle needs a cell at the same place in every row, or the later values land in the wrong
  // fields.
  return {{"Id", &id},
          {"Name", &name},
          {"Price", &price},
          {"Currency", &currency},
          {"Items", &items},
          {"RestockCooldown", &restockCooldown},
          {"Duration", &duration},
          {"Requirement", &requirement},
          {"ShowInShop", &showInShop},
          {"NoAds", &noAds},
          {"Sale", &sale},
          {"ExtraValue", &extraValue},
          {"Value", &value},
          {"PurchasedLimit", &purchasedLimit},
          {"Category", &category},
          {"Type", &type},
          {"ReferenceSprite", &referenceSprite},
          {"CashbackFrom", &cashbackFrom},
          {"ValueReference", &valueReference},
          {"SpecialPrefab", &specialPrefab},
          {"AdditionalInfo", &additionalInfo},
          {"DescriptionText", &descriptionText}};
}

// For offers priced in "real", NoAds is TRUE from 6.99 upwards and FALSE up to 5.99; offers in
// "money" or "point" have FALSE. Nothing computes this, so moving a price across that line calls
// for a look at the flag too.
ShopData::ShopData() {
  // clang-format off
  Add("row1", {"xs_gems_2", "A pinch of gems", "1.99", "real", "60 gem", "0", "0", "", "TRUE", "FALSE", "0", "0", "0",
      "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  // ExtraValue agrees with the gems gained per unit of price over row1. With prices rounded up,
  // row1 gives 60 / 2 = 30 and this row 160 / 5 = 32, about 7 percent more; row3 gives 350 / 10 =
  // 35, about 17 percent more. It is typed in by hand, so a new price or amount does not update
  // it.
  Add("row2", {"s_gems", "A pouch of gems", "4.99", "real", "160 gem", "0", "0", "", "TRUE", "FALSE", "0", "7", "0",
      "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  Add("row3", {"m_gems_2", "A bag of gems", "9.99", "real", "350 gem", "0", "0", "", "TRUE", "TRUE", "0", "17", "0",
      "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  Add("row4", {"l_gems_2", "A box of gems", "19.99", "real", "770 gem", "0", "0", "", "TRUE", "TRUE", "0", "28", "0",
      "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  Add("row5", {"xl_gems_2", "A cart of gems", "49.99", "real", "2100 gem", "0", "0", "", "TRUE", "TRUE", "0", "40",
      "0", "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  Add("row6", {"xxl_gems_2", "A crate of gems", "89.99", "real", "4250 gem", "0", "0", "", "TRUE", "TRUE", "0", "56",
      "0", "-1", "GemsPack", "Small", "", "", "", "", "", ""});
  // The requirement is a range, given as two bounds in milliseconds: 1577206799000 - 1574658000000
  // = 2548799000, one second short of 29 and a half days. Rows 7 to 9 share the range, so the
  // three bundles come and go together only while their cells agree.
  Add("row7", {"life_booster_bundle_1", "Life and Booster Bundle 1", "10,000.00", "money",
      "60 infinite_life|2 hammer|2 saw|2 scraper", "0", "0", "timestamp:>= 1574658000000|timestamp:<= 1577206799000",
      "TRUE", "FALSE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "", "purpletag_purchase_limited", ""});
  Add("row8", {"life_booster_bundle_2", "Life and Booster Bundle 2", "20000", "money",
      "180 infinite_life|5 hammer|5 saw|5 scraper", "0", "0", "timestamp:>= 1574658000000|timestamp:<= 1577206799000",
      "TRUE", "FALSE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "", "purpletag_purchase_limited", ""});
  Add("row9", {"life_booster_bundle_3", "Life and Booster Bundle 3", "40000", "money",
      "480 infinite_life|12 hammer|12 saw|12 scraper", "0", "0",
      "timestamp:>= 1574658000000|timestamp:<= 1577206799000", "TRUE", "FALSE", "0", "0", "0", "-1", "Bundles",
      "Normal", "", "", "", "", "purpletag_purchase_limited", ""});
  // In this form of item the amount comes first, then a space and the name.
  Add("row10", {"xs_bundle", "Apprentice Bundle", "6.99", "real",
      "160 gem|1 double_drill|1 double_bomb|1 double_battery|1 hammer", "0", "0", "", "TRUE", "TRUE", "0", "0", "0",
      "-1", "Bundles", "Normal", "", "", "", "", "", ""});
  Add("row11", {"s_bundle", "Decorator Bundle", "14.99", "real",
      "330 gem|2 double_drill|2 double_bomb|2 double_battery|1 hammer|1 saw|1 scraper|180 infinite_life", "0", "0",
      "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "", "sticker_ribbon_text_popular",
      ""});
  Add("row12", {"m_bundle", "Stylist Bundle", "29.99", "real",
      "680 gem|3 double_drill|3 double_bomb|3 double_battery|2 hammer|2 saw|2 scraper|2 shuffle|360 infinite_life",
      "0", "0", "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "", "", ""});
  Add("row13", {"l_bundle", "Architect Bundle", "49.99", "real",
      "1400 gem|6 double_drill|6 double_bomb|6 double_battery|6 hammer|6 saw|6 scraper|6 shuffle|720 infinite_life",
      "0", "0", "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "", "", ""});
  // The infinite_life amount doubles from bundle to bundle: 180, 360, 720 and 1440 in rows 11 to
  // 14. Read as minutes, the unit the fortune wheel's table describes, the last is a full day.
  Add("row14", {"xl_bundle", "Visionary Bundle", "99.99", "real",
      "3000 gem|15 double_drill|15 double_bomb|15 double_battery|15 hammer|15 saw|15 scraper|15 shuffle|1440 infinite_life",
      "0", "0", "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "",
      "sticker_ribbon_text_best_deal", ""});
  // Items come in a second form here, with the name first and a number after a colon, so code that
  // reads the list has to cope with both. The 770 gem and the price of 19.99 are those of
  // l_gems_2, whose id is also the ReferenceSprite; the decor comes on top.
  Add("row15", {"room_pack_1", "Room Pack 1", "19.99", "real", "770 gem|free_decor_event:1", "0", "0", "", "TRUE",
      "TRUE", "0", "0", "0", "-1", "Special", "Unique", "l_gems_2", "", "", "FurnitureOfferCard1", "", ""});
  Add("row16", {"room_pack_2", "Room Pack 2", "29.99", "real", "1120 gem|free_decor_event:1|free_decor:2", "0", "0",
      "", "TRUE", "TRUE", "0", "0", "0", "-1", "Special", "Unique", "l_gems_2", "", "", "FurnitureOfferCard2", "",
      ""});
  // As in row15, gems and price equal those of a plain pack, here the 2100 gem for 49.99 of
  // xl_gems_2.
  Add("row17", {"room_pack_3", "Room Pack 3", "49.99", "real", "2100 gem|free_decor_event:3|free_decor:6", "0", "0",
      "", "TRUE", "TRUE", "0", "0", "0", "-1", "Special", "Unique", "xl_gems_2", "", "", "FurnitureOfferCard3", "",
      ""});
  // In the four life bundles the gem and infinite_life amounts are the same number: 60, 140, 380
  // and 660.
  Add("row18", {"life_bundle_1", "Life Bundle 1", "2.99", "real", "60 gem|60 infinite_life", "0", "0", "", "TRUE",
      "FALSE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row19", {"life_bundle_2", "Life Bundle 2", "6.99", "real", "140 gem|140 infinite_life", "0", "0", "", "TRUE",
      "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row20", {"life_bundle_3", "Life Bundle 3", "19.99", "real", "380 gem|380 infinite_life", "0", "0", "", "TRUE",
      "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row21", {"life_bundle_4", "Life Bundle 4", "29.99", "real", "660 gem|660 infinite_life", "0", "0", "", "TRUE",
      "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  // 380 gem for 19.99 is also the base of life_bundle_3 and deluxe_bundle_3; these bundles differ
  // in what is added to the gems, here 1600 money.
  Add("row22", {"coin_bundle_1", "Coin Bundle 1", "19.99", "real", "380 gem|1600 money", "0", "0", "", "TRUE", "TRUE",
      "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row23", {"coin_bundle_2", "Coin Bundle 2", "39.99", "real", "660 gem|3300 money", "0", "0", "", "TRUE", "TRUE",
      "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row24", {"coin_bundle_3", "Coin Bundle 3", "59.99", "real", "990 gem|5500 money", "0", "0", "", "TRUE", "TRUE",
      "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row25", {"coin_bundle_4", "Coin Bundle 4", "99.99", "real", "1800 gem|9900 money", "0", "0", "", "TRUE",
      "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  // The tier is part of the item's name and the number after the colon is separate: rows 28 and 29
  // both use free_decor_tier_2, with 2 and 4.
  Add("row26", {"deluxe_bundle_1", "Deluxe Bundle 1", "3.99", "real", "80 gem|free_decor_tier_0:1", "0", "0", "",
      "TRUE", "FALSE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row27", {"deluxe_bundle_2", "Deluxe Bundle 2", "9.99", "real", "180 gem|free_decor_tier_1:2", "0", "0", "",
      "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row28", {"deluxe_bundle_3", "Deluxe Bundle 3", "19.99", "real", "380 gem|free_decor_tier_2:2", "0", "0", "",
      "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row29", {"deluxe_bundle_4", "Deluxe Bundle 4", "29.99", "real", "660 gem|free_decor_tier_2:4", "0", "0", "",
      "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row30", {"booster_bundle_1", "Booster Bundle 1", "2.99", "real", "60 gem|6 hammer", "0", "0", "", "TRUE",
      "FALSE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  Add("row31", {"booster_bundle_2", "Booster Bundle 2", "6.99", "real", "150 gem|6 hammer|6 saw", "0", "0", "",
      "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Small", "", "", "", "", "abtest_bundle_1", ""});
  // AdditionalInfo is a list as well, and this row carries two entries in it. Replacing the cell
  // to change the ribbon would drop the abtest entry.
  Add("row32", {"booster_bundle_3", "Booster Bundle 3", "19.99", "real", "440 gem|9 hammer|9 saw|9 scraper", "0", "0",
      "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles", "Normal", "", "", "", "",
      "abtest_bundle_1|sticker_ribbon_text_popular", ""});
  Add("row33", {"booster_bundle_4", "Booster Bundle 4", "29.99", "real",
      "700 gem|12 hammer|12 saw|12 scraper|12 shuffle", "0", "0", "", "TRUE", "TRUE", "0", "0", "0", "-1", "Bundles",
      "Normal", "", "", "", "", "abtest_bundle_1|sticker_ribbon_text_best_deal", ""});
  // Value repeats the price of the row named by ValueReference, 9.99 for m_gems_2, and Sale
  // follows from it: 1 - 1.99 / 9.99 is about 0.80, hence 80. A new price for m_gems_2 leaves both
  // cells stale until they are edited. The limit of 1 makes this a single purchase.
  Add("row34", {"starter_pack", "Starter Pack", "1.99", "real",
      "60 gem|1 double_drill|1 double_bomb|1 double_battery|1 hammer|60 infinite_life", "1440", "1440",
      "game_level:>= 20", "TRUE", "FALSE", "80", "0", "9.99", "1", "Special", "Normal", "", "", "m_gems_2", "",
      "variety_SpecialOffer", ""});
  // The five chests go up in even steps of 150 gem and 3.00 in price. Their ids, prices and gem
  // amounts appear again in TreasureChestData, so the two tables have to be edited together.
  Add("row35", {"treasure_chest_1", "Treasure Chest 1", "2.99", "real", "150 gem", "0", "0", "", "TRUE", "FALSE", "0",
      "0", "0", "1", "Special", "Unique", "chest_icon", "", "", "TreasureChest", "", ""});
  Add("row36", {"treasure_chest_2", "Treasure Chest 2", "5.99", "real", "300 gem", "0", "0", "", "TRUE", "FALSE", "0",
      "0", "0", "1", "Special", "Unique", "chest_icon", "", "", "TreasureChest", "", ""});
  Add("row37", {"treasure_chest_3", "Treasure Chest 3", "8.99", "real", "450 gem", "0", "0", "", "TRUE", "TRUE", "0",
      "0", "0", "1", "Special", "Unique", "chest_icon", "", "", "TreasureChest", "", ""});
  Add("row38", {"treasure_chest_4", "Treasure Chest 4", "11.99", "real", "600 gem", "0", "0", "", "TRUE", "TRUE", "0",
      "0", "0", "1", "Special", "Unique", "chest_icon", "", "", "TreasureChest", "", ""});
  Add("row39", {"treasure_chest_5", "Treasure Chest 5", "14.99", "real", "750 gem", "0", "0", "", "TRUE", "TRUE", "0",
      "0", "0", "1", "Special", "Unique", "chest_icon", "", "", "TreasureChest", "", ""});
  // The price cut is worth about one small pack: 9.99 - 7.99 = 2.00, against the 1.99 of
  // xs_gems_2, which CashbackFrom names. ValueReference names the full-price pack with the same
  // 350 gem.
  Add("row40", {"m_gems_off1_2", "A Bag of Gems", "7.99", "real", "350 gem", "0", "1440", "", "TRUE", "TRUE", "0",
      "0", "9.99", "-1", "Special", "Normal", "m_gems_2", "xs_gems_2", "m_gems_2", "", "variety_CashbackPromo",
      "cashback_desc_1"});
  // This is the one row with ShowInShop FALSE, and also the one whose Type is "None".
  Add("row41", {"weekend_deal_599", "Weekend Deal", "5.99", "real",
      "4 double_drill|4 double_bomb|4 double_battery|4 hammer|4 saw|4 scraper", "0", "0", "", "FALSE", "FALSE", "0",
      "0", "0", "-1", "Special", "None", "", "", "", "", "", ""});
  // Same scheme as row40: 49.99 - 44.99 = 5.00, close to the 4.99 of s_gems.
  Add("row42", {"xl_gems_off5_2", "Cart of Gems", "44.99", "real", "2100 gem", "0", "1440", "", "TRUE", "TRUE", "0",
      "0", "49.99", "-1", "Special", "Normal", "xl_gems_2", "s_gems", "xl_gems_2", "", "variety_CashbackPromo",
      "cashback_desc_2"});
  // A daily_reward wraps another reward in single quotes: 30 times 20 gem makes 600 gem in all.
  // The quoted part belongs to the item and has to stay in one piece when the cell is read.
  Add("row43", {"monthly_pass", "Monthly Pass", "9.99", "real", "30 daily_reward '20 gem'", "1440", "1440",
      "game_level:>= 30", "TRUE", "TRUE", "0", "0", "29.99", "-1", "Special", "Unique", "xs_gems_2", "", "m_bundle",
      "MonthlyPass", "variety_SpecialOffer", ""});
  // The freedom from ads is the item itself, 30 no_ads, which is why the NoAds column can be FALSE
  // here. The requirement joins a level, a status and a time range of 2678400000 milliseconds,
  // which is 31 days.
  Add("row44", {"premium_pass", "Premium Pass", "1.99", "real", "30 no_ads", "0", "0",
      "game_level:>= 10|noads_status:== FALSE|timestamp:>= 1575158400831|timestamp:<= 1577836800831", "TRUE", "FALSE",
      "0", "0", "0", "-1", "Special", "Normal", "no_ads", "", "", "", "purpletag_purchase_limited", "noads_30days"});
  // The number in the id runs three ahead of the one in the name and the sprite: coupon_pack_4 is
  // "Coupon Pack 1". The same holds for rows 46 and 47, so look these offers up by id and not by
  // the name on show.
  Add("row45", {"coupon_pack_4", "Coupon Pack 1", "14.99", "real",
      "640 coupon|3 double_drill|3 double_bomb|3 double_battery|3 hammer|120 infinite_life", "0", "0",
      "game_level:>= 30", "TRUE", "TRUE", "0", "0", "0", "-1", "Seasonal", "Normal", "coupon_pack_1", "", "", "", "",
      ""});
  Add("row46", {"coupon_pack_5", "Coupon Pack 2", "24.99", "real",
      "1380 coupon|5 double_drill|5 double_bomb|5 double_battery|5 hammer|240 infinite_life", "0", "0",
      "game_level:>= 30", "TRUE", "TRUE", "0", "0", "0", "-1", "Seasonal", "Normal", "coupon_pack_2", "", "", "", "",
      ""});
  Add("row47", {"coupon_pack_6", "Coupon Pack 3", "49.99", "real",
      "3000 coupon|9 double_drill|9 double_bomb|9 double_battery|9 hammer|480 infinite_life", "0", "0",
      "game_level:>= 30", "TRUE", "TRUE", "0", "0", "0", "-1", "Seasonal", "Normal", "coupon_pack_3", "", "", "", "",
      ""});
  // Shares its name and items with row47 but costs 39.99 instead of 49.99. Only the id tells the
  // two offers apart by name, so a search on Name would be ambiguous.
  Add("row48", {"coupon_pack_6_2", "Coupon Pack 3", "39.99", "real",
      "3000 coupon|9 double_drill|9 double_bomb|9 double_battery|9 hammer|480 infinite_life", "0", "0",
      "game_level:>= 30", "TRUE", "TRUE", "0", "0", "99.99", "-1", "Seasonal", "Normal", "seasonal_coupon", "",
      "coupon_pack_6", "", "sticker_Hot Deals", ""});
  // The price is in points, not real money. The count in front of daily_reward, 7, is repeated in
  // the reward_7_days entry, so the two change together.
  Add("row49", {"daily_life", "Daily Life", "90", "point", "7 daily_reward '15 infinite_life'", "0", "0", "", "TRUE",
      "FALSE", "0", "0", "0", "-1", "Point", "Small", "", "", "", "", "purpletag_reward_7_days", ""});
  Add("row50", {"daily_gem", "Daily Gem", "100", "point", "7 daily_reward '20 gem'", "0", "0", "", "TRUE", "FALSE",
      "0", "0", "0", "-1", "Point", "Small", "", "", "", "", "purpletag_reward_7_days", ""});
  // Inside the quotes a comma separates the rewards, because "|" already separates whole items.
  // Over 30 days this comes to 30 * 30 = 900 gem and as much infinite_life.
  Add("row51", {"daily_life_and_gem_1", "Daily Life and Gem 1", "3500", "point",
      "30 daily_reward '30 gem,30 infinite_life'", "0", "0", "", "TRUE", "FALSE", "0", "0", "0", "-1", "Point",
      "Small", "", "", "", "", "purpletag_reward_30_days", ""});
  Add("row52", {"daily_life_and_gem_2", "Daily Life and Gem 2", "5000", "point",
      "30 daily_reward '60 gem,60 infinite_life'", "0", "0", "", "TRUE", "FALSE", "0", "0", "0", "-1", "Point",
      "Small", "", "", "", "", "purpletag_reward_30_days", ""});
  // From here each redeem pack costs twice the one before: 450, 900 and 1800 points. The
  // ReferenceSprite, weekend_deal_799, is not the id of any row in this table, so that cell cannot
  // be treated as a link to another offer.
  Add("row53", {"redeem_pack_1", "Redeem Pack 1", "450", "point",
      "6 double_drill|6 double_bomb|6 double_battery|6 hammer|6 saw|6 scraper|6 shuffle", "0", "0", "", "TRUE",
      "FALSE", "0", "0", "0", "-1", "Point", "Normal", "weekend_deal_799", "", "", "", "", ""});
  Add("row54", {"redeem_pack_2", "Redeem Pack 2", "900", "point",
      "90 gem|10 double_drill|10 double_bomb|10 double_battery|10 hammer|10 saw|10 scraper|10 shuffle", "0", "0", "",
      "TRUE", "FALSE", "0", "0", "0", "-1", "Point", "Normal", "weekend_deal_1499", "", "", "", "", ""});
  Add("row55", {"redeem_pack_3", "Redeem Pack 3", "1800", "point",
      "200 gem|20 double_drill|20 double_bomb|20 double_battery|20 hammer|20 saw|20 scraper|20 shuffle", "0", "0", "",
      "TRUE", "FALSE", "0", "0", "0", "-1", "Point", "Normal", "weekend_deal_2999", "", "", "", "", ""});
  // Two separate time ranges are joined by "//", while "|" joins the bounds of one range. No
  // moment lies in both ranges, so they can only work as alternatives. Each lasts 10800000
  // milliseconds, or 180 minutes, which matches the Duration of 180, and the second starts 12
  // hours after the first.
  Add("row56", {"special_1", "Special Deal 1", "1.99", "real", "free_decor:3", "0", "180",
      "timestamp:>= 1637884800000|timestamp:<= 1637895600000//timestamp:>= 1637928000000|timestamp:<= 1637938800000",
      "TRUE", "FALSE", "80", "0", "0", "3", "Special", "Unique", "special_1", "", "", "BlackFridayCard", "", ""});
  // Starts at the very millisecond at which row56 ends, so shifting one offer means shifting its
  // neighbour. The 350 gem are those of m_gems_2 at 9.99, and 4.99 is half of that, hence the Sale
  // of 50.
  Add("row57", {"special_2", "Special Deal 2", "4.99", "real", "350 gem", "0", "180",
      "timestamp:>= 1637895600000|timestamp:<= 1637906400000//timestamp:>= 1637938800000|timestamp:<= 1637949600000",
      "TRUE", "FALSE", "50", "0", "0", "3", "Special", "Unique", "m_gems_2", "", "", "BlackFridayCard", "", ""});
  // The items are exactly those of m_bundle, sold there for 29.99; the list is a copy, so editing
  // that bundle does not change this one.
  Add("row58", {"special_3", "Special Deal 3", "7.99", "real",
      "680 gem|3 double_drill|3 double_bomb|3 double_battery|2 hammer|2 saw|2 scraper|2 shuffle|360 infinite_life",
      "0", "180",
      "timestamp:>= 1637906400000|timestamp:<= 1637917200000//timestamp:>= 1637949600000|timestamp:<= 1637960400000",
      "TRUE", "TRUE", "60", "0", "0", "3", "Special", "Unique", "special_3", "", "", "BlackFridayCard", "", ""});
  // The items repeat those of coupon_pack_4, which costs 14.99 in row45.
  Add("row59", {"special_4", "Special Deal 4", "7.99", "real",
      "640 coupon|3 double_drill|3 double_bomb|3 double_battery|3 hammer|120 infinite_life", "0", "180",
      "timestamp:>= 1637917200000|timestamp:<= 1637931600000//timestamp:>= 1637960400000|timestamp:<= 1637974800000",
      "TRUE", "TRUE", "70", "0", "0", "3", "Special", "Unique", "special_4", "", "", "BlackFridayCard", "", ""});
  // Value is the 7.99 of m_gems_off1_2, which is itself a reduced offer, so the comparison is not
  // with the full-price pack of 9.99.
  Add("row60", {"100_level_bundle", "100 Levels Bundle", "5.99", "real", "60 gem|60 infinite_life|6 hammer", "0",
      "720", "", "TRUE", "FALSE", "0", "0", "7.99", "1", "Special", "Normal", "", "", "m_gems_off1_2", "",
      "sticker_Hot Deals", ""});
  // ReferenceSprite names deluxe_bundle_2, which contains the same free_decor_tier_1:2 but 180 gem
  // instead of 120.
  Add("row61", {"decor_room_bundle", "Decor Room Bundle", "5.99", "real", "120 gem|free_decor_tier_1:2", "0", "720",
      "", "TRUE", "FALSE", "0", "0", "7.99", "1", "Special", "Normal", "deluxe_bundle_2", "", "m_gems_off1_2", "",
      "sticker_Hot Deals", ""});
  // clang-format on
}

}  // namespace tilenook
