/*
 * Checks the data tables against known rows: how many each holds, a few cells, lookups by name or
 * position, and the parsing of one row from raw cells. The tables are shared instances that the
 * tests only read; the parsing test fills a row of its own. Failed lookups and bad cells log
 * errors, so the tests that cause them declare the exact number beforehand.
 */
#include <gtest/gtest.h>

#include "engine/core/lists.h"
#include "services/tables/achievements.h"
#include "services/tables/booster_data.h"
#include "services/tables/booster_shop_data.h"
#include "services/tables/character_data.h"
#include "services/tables/daily_bonus.h"
#include "services/tables/fortune_wheel_reward_data.h"
#include "services/tables/game_helper_data.h"
#include "services/tables/login_bonus_data.h"
#include "services/tables/shop_data.h"
#include "services/tables/treasure_chest_data.h"
#include "support/expect_errors.h"

namespace tilenook {

// A cell that does not parse logs an error, which fails the test.
TEST(DataTable, EveryTableParses) {
  const std::pair<const IDataTable&, int> tables[] = {
      {Achievements::Instance(), 7},     {BoosterData::Instance(), 7},
      {BoosterShopData::Instance(), 46}, {CharacterData::Instance(), 17},
      {DailyBonus::Instance(), 8},       {FortuneWheelRewardData::Instance(), 8},
      {GameHelperData::Instance(), 41},  {LoginBonusData::Instance(), 21},
      {ShopData::Instance(), 61},        {TreasureChestData::Instance(), 5}};
  // The counts are exact, so adding or removing a row of a table means changing its number above.
  for (const auto& [table, rows] : tables) EXPECT_EQ(Count(table.rowNames), rows);

  const auto& offers = ShopData::Instance().Rows;
  EXPECT_EQ(offers[6].price, 10000);
  EXPECT_EQ(offers[40].id, "weekend_deal_599");
  EXPECT_FALSE(offers[40].showInShop);
  EXPECT_EQ(offers[55].requirement.at(1), "timestamp:<= 1637895600000//timestamp:>= 1637928000000");
}

TEST(DataTable, FindsRowsByExactNameOrPosition) {
  const BoosterData& table = BoosterData::Instance();
  EXPECT_EQ(table.GetRow("Saw")->price, 25);
  EXPECT_EQ(table.GetRow("3")->name, "Shuffle");
  EXPECT_EQ(table.GetGenRow("Saw")->GetStringData("HasCooldown"), "False");
  EXPECT_EQ(table.GetGenRow("Saw")->GetStringData("name"), "");
  const IDataTableRow& day = *LoginBonusData::Instance().GetGenRow("Day10");
  EXPECT_EQ(day.Length(), 3);
  EXPECT_EQ(day.GetStringDataByIndex(1), "money");
  // Just outside 0 to 2 on either side, the answer is an empty string and no error is logged.
  for (const int outside : {-1, day.Length()}) EXPECT_EQ(day.GetStringDataByIndex(outside), "");
  EXPECT_EQ(LoginBonusData::Instance().GetRow("Day10")->ToString(),
            "{Day : 10} {Prize : money} {Qty : 150} ");

  const ExpectErrors errors(3);
  for (const char* name : {"saw", "99", "DoubleDrill"}) EXPECT_EQ(table.GetRow(name), nullptr);
}

TEST(DataTable, FindsACharacterByWholeWords) {
  EXPECT_EQ(Utilities::GetCharacterIDbyName("little boy"), CharacterID{1});
  EXPECT_EQ(Utilities::GetCharacterIDbyName("prince"), CharacterID{24});
  // "rince" lies within "prince", but part of a word does not match.
  EXPECT_EQ(Utilities::GetCharacterIDbyName("rince"), CharacterID::None);
}

TEST(DataTable, ABadCellKeepsItsDefaultAndTheRestIsRead) {
  const ExpectErrors errors(2);
  DailyBonusRow row;
  // The cells go to no, item, sprite, itemPercentage and percentage in turn. The two errors are
  // "x" and "y". Empty list parts are dropped before spaces are trimmed: "a|| |b " keeps its blank
  // part as "", while "1,y,,3" gives three numbers, with 0 for "y".
  row.Read({"x", "a|| |b ", "", "1,y,,3", " +4 "});
  EXPECT_EQ(row.no, 0);
  EXPECT_EQ(row.item, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(row.sprite.empty());
  EXPECT_EQ(row.itemPercentage, (std::vector{1, 0, 3}));
  EXPECT_EQ(row.percentage, 4);
}

}  // namespace tilenook
