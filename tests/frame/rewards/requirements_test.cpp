/*
 * Evaluates requirement texts against a running game whose record the tests seed or change
 * directly. A single text is judged by itself; in a list each entry has to pass, and "//" inside
 * an entry separates alternatives of which one is enough. The second test covers bought decor,
 * which is stored as one bit mask of variants per category.
 */
#include "frame/rewards/requirements.h"

#include "decor/decor_progress.h"
#include "decor/tables/decor_data.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using Utilities::CheckRequirements;
using List = std::vector<std::string>;
using RequirementsTest = GameTest;

TEST_F(RequirementsTest, JudgesTheGameAsItStands) {
  // The public "b" puts the player at level 7, the value on which the game_level cases below turn.
  StartReturning(R"({"public": {"b": 7}, "private": {"ar": 3}})");
  for (const char* passing :
       {"", "ALWAYS_UNLOCKED", "GAME_LEVEL:>= 7", "game_level:!= 8", "energy_count:= 5",
        "energy_depleted:= odd", "one_of_hint_owned:< 4", "timestamp:> 1894096799000", "dialogue_shown:0",
        "not_in_cooldown:4", "min_game_version:1.0", "noads_status:== FALSE", "match3_mode:drop",
        "currentscene:titlescene", "player_language:EN", "is_in_free_decor_room:False",
        "is_not_in_contest_room:0", "decor_use:anything"}) {
    EXPECT_TRUE(CheckRequirements(0, passing)) << passing;
  }
  // An unknown requirement or a dialogue number out of range counts as not met and must not throw.
  // The same goes for a level compared with a word.
  for (const char* failing : {"ALWAYS_LOCKED", "CHECK_FROM_CODE", "game_level:> 7", "game_level:<= many",
                              "energy_depleted:= even", "one_of_hint_owned:> 4", "timestamp:> 1894096900000",
                              "dialogue_shown:9999", "dialogue_shown:-1", "min_game_version:99.0.1",
                              "ads_available:Helper", "not_player_language:EN", "from_a_newer_build:1"}) {
    EXPECT_FALSE(CheckRequirements(0, failing)) << failing;
  }
  // Texts that break the grammar throw, which keeps them apart from requirements that are merely
  // not met: a missing or unknown comparison, a missing value, or a word that is neither odd nor
  // even.
  for (const char* malformed :
       {"game_level", "game_level:7", "game_level:=> 7", "timestamp:>", "energy_depleted:= x"}) {
    EXPECT_THROW(CheckRequirements(0, malformed), std::invalid_argument) << malformed;
  }

  EXPECT_TRUE(CheckRequirements(0, List{}));
  // Level 7 is not below 3 but is above 5, so the second alternative carries the entry. In the
  // next list 7 is neither below 3 nor above 9, and one failed entry fails the whole list.
  EXPECT_TRUE(CheckRequirements(0, List{"game_level:< 3//game_level:> 5", "ALWAYS_UNLOCKED"}));
  EXPECT_FALSE(CheckRequirements(0, List{"ALWAYS_UNLOCKED", "game_level:< 3//game_level:> 9"}));
  // The first entry that fails is returned: 7 is above 1 but not above 8, so ALWAYS_LOCKED is not
  // reached.
  EXPECT_EQ(Utilities::GetNotPassedRequirement({"game_level:> 1", "game_level:> 8", "ALWAYS_LOCKED"}, 0),
            "game_level:> 8");

  SaveManager::privateData().infiniteLife = options.clock->AddHours(1);
  // While infinite life runs, the energy count does not satisfy even ">= 1", although "= 5" passed
  // before.
  EXPECT_FALSE(CheckRequirements(0, "energy_count:>= 1"));
}

TEST_F(RequirementsTest, CountsBoughtDecorWithoutTheDefaults) {
  StartReturning();
  // The category name comes from the table, so the test does not depend on its contents. The room
  // in the text decides, not the first argument, which is 1 here.
  const std::string firstBought =
      "decor_bought:living_room-" + DecorData::Instance().Rows(0).at(0)->category + " >= 1";
  const std::string allBought = "all_decor_category_bought:LIVING_ROOM >= 1";
  EXPECT_FALSE(CheckRequirements(1, firstBought));
  EXPECT_TRUE(CheckRequirements(0, "total_category_bought:= 0"));

  std::vector<int>& bought = SaveManager::privateData().decorItemBought[0];
  // Bits 1 and 2 add two variants to the first category. That makes one category bought but two
  // variants, hence 1 and 2 in the checks below.
  bought[0] |= 0b110;
  EXPECT_TRUE(CheckRequirements(1, firstBought));
  EXPECT_TRUE(CheckRequirements(0, "total_category_bought:= 1"));
  EXPECT_FALSE(CheckRequirements(0, allBought));
  EXPECT_EQ(Utilities::GetDecorVariantBought(0), 2);

  // Gives each category of the room a variant besides the default in bit 0, which completes the
  // room.
  for (int& variants : bought) variants |= 0b10;
  EXPECT_TRUE(CheckRequirements(0, allBought));
  EXPECT_TRUE(Utilities::CheckDecorCategoryComplete(0));
  EXPECT_FALSE(Utilities::CheckDecorCategoryComplete(99));

  EXPECT_TRUE(CheckRequirements(1, List{"currentroom:LIVING_ROOM", "force_decor:BEDROOM"}));
  // Any count would satisfy ">= 0", so the two decor cases can fail only because the room or the
  // category is unknown.
  for (const char* unknown :
       {"decor_bought:ATTIC-Sofa >= 0", "decor_bought:LIVING_ROOM-Moat >= 0", "currentroom:ATTIC"}) {
    EXPECT_FALSE(CheckRequirements(0, unknown)) << unknown;
  }
}

}  // namespace
}  // namespace tilenook
