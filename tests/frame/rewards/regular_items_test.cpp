/*
 * Checks the path of a reward from its text to the player's record: parsing into RegularData,
 * drawing by weight and paying out. In the texts a bar separates rewards that are all given, while
 * a comma separates options of which one is drawn. Parsing and drawing run without a game, but
 * AddRegular changes the saved record and therefore needs a started one.
 */
#include "frame/rewards/regular_items.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/strings.h"
#include "frame/clock/time_manager.h"
#include "progression/reward_chance.h"
#include "services/localisation/phrase_table.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using Utilities::AddRegular;
using Utilities::ParseRegular;

// Flattens rewards into one comparable line. The last two fields run together, so "020 gem" means
// idx 0 followed by the additional data "20 gem".
std::string Describe(const std::vector<RegularData>& rewards) {
  std::vector<std::string> lines;
  lines.reserve(rewards.size());
  for (const RegularData& r : rewards) {
    lines.push_back(fmt::format("{} {} '{}' {} {} {}{}", static_cast<int>(r.type), r.amount, r.AmountString(),
                                r.name, r.texture, r.idx, r.additionalData));
  }
  return Join(lines, "; ");
}

TEST(ParseRegular, ReadsEveryForm) {
  // Equal kinds merge at the place of the first, whatever their case: 3 saw and 2 SAW become 5,
  // listed before infinite_life. Infinite kinds count minutes, so 120 is shown as 2h, and
  // daily_reward counts days. A missing amount means 1. The sofa_decor text gives an empty list
  // and does not throw.
  const std::pair<const char*, const char*> cases[] = {
      {"1500 Money", "1 1500 '1,500' Money money 0"},
      {"gem", "2 1 '1' Gem gem 0"},
      {"3 saw|120 infinite_life|2 SAW", "14 5 '5' Saw saw 1; 22 120 '2h' Infinite_Life infinite_life 0"},
      {"30 infinite_bomb|30 infinite_bomb", "29 60 '1h' Infinite_Bomb infinite_bomb 0"},
      {"3 double_drill", "14 3 '3' Double_Drill double_drill 4"},
      {"1 lives", "21 1 '1' Life lives 0"},
      {"2 event_bypass", "25 2 '2' Event_Bypass event_bypass_icon 0"},
      {"30 daily_reward '20 gem'", "24 30 '30d 0h' Gem gem 020 gem"},
      {"free_decor:3", "27 3 '3' free_decor:3 furniture 0"},
      {"1 sofa_decor", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(ParseRegular(text)), expected);
  EXPECT_EQ(ParseRegular("gem + 4", ParseRegularFormat::NormalWithAmountPlus).at(0).amount, 4);
  // Unlike sofa_decor above, these must throw: an unknown kind, an amount that is no number, an
  // empty text, and a daily_reward without its quoted reward.
  for (const char* bad : {"3 unicorn", "many money", "", "3 daily_reward"})
    EXPECT_ANY_THROW(ParseRegular(bad)) << bad;
}

// A reward may be read long before it is shown, and in another language.
TEST(ParseRegular, AnAmountIsWrittenInTheLanguageOfTheMomentItIsShown) {
  const RegularData coins = ParseRegular("1500 Money").at(0);
  PhraseTable::SetCurrentLanguage("DE");
  EXPECT_EQ(coins.AmountString(), "1.500");
  // The language outlives the test, so it is set back for later tests that expect "1,500" and not
  // "1.500".
  PhraseTable::SetCurrentLanguage("EN");
}

TEST(ParseRegular, AChoiceGivesOneOptionWithBothEndsOfItsRange) {
  std::set<int> amounts;
  // 200 draws make it very unlikely that one of the four possible amounts never turns up. Finding
  // both 50 and 52 shows that the range includes its ends.
  for (int i = 0; i < 200; ++i) {
    const auto rewards = ParseRegular("50-52 money,3 hammer");
    ASSERT_EQ(rewards.size(), 1);
    amounts.insert(rewards[0].amount);
  }
  EXPECT_THAT(amounts, testing::ElementsAre(3, 50, 51, 52));
}

TEST(RewardChance, FollowsTheWeightsAndRepeatsNoBoosterUntilAllAreDrawn) {
  int gems = 0;
  for (int i = 0; i < 2000; ++i) {
    gems +=
        RewardChance::GenerateRewards({{{"50-150 money", "4-6 gem"}, {8, 2}}})[0].type == RegularType::Gem;
  }
  // Weights 8 and 2 make gems about a fifth of the 2000 draws; the band from 310 to 450 leaves
  // room for chance.
  EXPECT_NEAR(gems, 380, 70);

  const auto boosters =
      RewardChance::GenerateRewards(std::vector<RewardChance::PairList>(8, {{"1 booster"}, {1}}));
  std::set<int> kinds;
  // The first seven of the eight boosters must all differ. The eighth is left out, since it has to
  // repeat a kind.
  for (int i = 0; i < 7; ++i) kinds.insert(boosters.at(i).idx);
  EXPECT_EQ(kinds.size(), 7);
  EXPECT_EQ(boosters.size(), 8);
}

using AddRegularTest = GameTest;

TEST_F(AddRegularTest, PaysSavesAndShowsEachReward) {
  StartReturning();
  AddRegular(ParseRegular("20 money|3 gem|2 double_bomb|2 event_bypass|30 daily_reward '20 gem'"), true);
  const PrivateData saved = Saved().privateData;
  // The starting 55 coins plus 20; likewise the starting 3 at index 5 of the amulets plus 2 gives
  // 5.
  EXPECT_EQ(saved.totalCoins, 75);
  EXPECT_EQ(saved.totalGems, 3);
  EXPECT_EQ(saved.currentAmulet[5], 5);
  EXPECT_EQ(saved.pendingBypass, 2);
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("20\n+")));
}

TEST_F(AddRegularTest, TimedPowerUpsAddUpButNoAdsReplaces) {
  StartReturning();
  // Read once and used for all dates, so that the end dates can be compared exactly.
  const DateTime now = Core::Instance().timeManager->GetCurrentTime();
  PrivateData& data = SaveManager::privateData();
  data.infiniteDrillEndDate = now.AddMinutes(10);
  data.temporaryNoAdsEndDate = now.AddDays(9);
  AddRegular(ParseRegular("30 infinite_drill|30 infinite_battery|2 no_ads"));
  // The drill had 10 minutes left and gets 30 more, so it ends in 40. The battery was not running
  // and counts from now. No-ads is replaced even by a shorter span: 2 days take the place of 9.
  EXPECT_EQ(data.infiniteDrillEndDate, now.AddMinutes(40));
  EXPECT_EQ(data.infiniteBatteryEndDate, now.AddMinutes(30));
  EXPECT_EQ(data.temporaryNoAdsEndDate, now.AddDays(2));
}

}  // namespace
}  // namespace tilenook
