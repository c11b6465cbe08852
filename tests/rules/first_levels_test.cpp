/*
 * Plays levels 1 to 10 with the bot, after checking that the opening board holds no match and has
 * the group which its tutorial points at.
 */
#include <fmt/format.h>

#include "drive/commands.h"
#include "rules/tap/match_click_rule.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

class FirstLevels : public LevelTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, FirstLevels, testing::Range(1, 11), testing::PrintToStringParamName());

TEST_P(FirstLevels, StartAsTheirTutorialsExpectAndTheBotWinsThem) {
  // The size of the group that a tutorial has the player tap at (3, 2).
  const OrderedMap<int, size_t> kTaughtGroups{{1, 4}, {2, 6}, {3, 8}, {5, 9}};
  // A level is reached by having won the ones before it: level 3 needs 2.
  StartReturning(fmt::format(R"({{"public": {{"b": {}}}}})", GetParam() - 1));
  StartLevelAtOnce(*driver);
  EXPECT_EQ(Level().GetScore(), 0) << "The opening board holds a match";
  // Levels without an entry skip the group check.
  if (const size_t* size = kTaughtGroups.Find(GetParam())) {
    EXPECT_EQ(MatchClickRule::Matcher(At(3, 2)).size(), *size);
  }
  EXPECT_EQ(Do("autoplay")["won"], true);
  EXPECT_EQ(Saved().publicData.currentLevelPlayed, GetParam());
}

}  // namespace
}  // namespace tilenook
