/*
 * Plays the tap rule: groups of one colour go at a tap, large ones leave a power-up, and touching
 * power-ups go off together. Tests tap a cell and compare the board, the moves left and the
 * markers drawn on the chips beforehand. The last test plays nothing and reads the mix tables of
 * both rules from their prefabs.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/sprite_renderer.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/rules_test.h"
#include "rules/swap/match_three_swap_rule.h"
#include "rules/tap/match_click_rule.h"

namespace tilenook {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class TapRule : public RulesTest {
 protected:
  static std::string PictureAt(int x, int y) {
    return At(x, y).chip->GetNode().Child("Icon").Require<SpriteRenderer>().sprite->name;
  }
};

TEST_F(TapRule, ALoneChipCostsNoMoveAndAGroupCostsOne) {
  PlayRows("", "y p y c c / r * b g y");
  Tap(3, 0);
  EXPECT_EQ(Board(), "y p y c c / r * b g y");
  EXPECT_EQ(Moves(), 20);

  // The universal chip takes in all that touches it.
  Tap(0, 0);
  // The chip in column 1 joins r, b and the p above it: four chips, four points. The two y then
  // fall into the gaps.
  EXPECT_EQ(Board(), "_ _ _ c c / y _ y g y");
  EXPECT_EQ(Moves(), 19);
  EXPECT_EQ(Level().GetScore(), 4);
}

TEST_F(TapRule, ALargeGroupBecomesThePowerUpThatItsMarkerPromises) {
  struct Case {
    std::string row;
    std::string marker;
    std::string left;
  };
  for (const Case& group : std::vector<Case>{{"r r r r g g", "_tile", "_ _ _ _ g g"},
                                             {"r r r r r r r g g", "_bomb", "_ Bomb _ _ _ _ _ g g"},
                                             {"r r r r r r r r r g g", "_battery", "_ BatteryBomb _ _"}}) {
    // The trailing g g is a second group, so a legal move remains after the r chips are gone and
    // the board is not shuffled before it is compared.
    PlayRows("", group.row);
    EXPECT_THAT(PictureAt(0, 0), EndsWith(group.marker));
    Tap(1, 0);
    EXPECT_THAT(Board(), StartsWith(group.left));
  }

  std::set<std::string> rockets;
  // The direction of a rocket can differ from one start to the next, so the level is restarted
  // until both have been seen, at most 20 times. The marker is read before the tap, which must
  // keep its promise.
  for (int attempt = 0; attempt < 20 && rockets.size() < 2; ++attempt) {
    PlayRows("", "r r r r r g g");
    const bool pointsRight = PictureAt(1, 0).ends_with("_rocket_right");
    Tap(1, 0);
    EXPECT_EQ(At(1, 0).chip->Name(), pointsRight ? "HorizontalRocket" : "VerticalRocket");
    rockets.insert(At(1, 0).chip->Name());
  }
  EXPECT_EQ(rockets.size(), 2U);
}

TEST_F(TapRule, AChainOfPowerUpsGoesOffAsItsStrongestPairForOneMove) {
  PlayRows("", "g g y p y p / y p r b r b / HR VR BO y p y");
  std::vector<std::string> events;
  DialogueChannels::DialogueEvent.Subscribe(Level(),
                                            [&](const std::string& name) { events.push_back(name); });
  Do("cell 0 0");
  Do("until CrossBigExplosionMix");
  // Stops as gravity begins. Columns 0 and 1 and the two lower rows are cleared, which leaves the
  // top row's columns 2 to 5, four of the 18 chips.
  ASSERT_TRUE(driver->RunUntil([] { return SessionInfo::Mode() == PlayingMode::Gravity; }, 5));

  // Three lines each way from the tapped corner.
  EXPECT_EQ(ILiveContent::Count<IChip>(), 4);
  EXPECT_EQ(Moves(), 19);
  EXPECT_THAT(events, ElementsAre("bomb_mix_triggered", "bomb_triggered"));
}

TEST_F(TapRule, ACoveredPowerUpIsNeitherAMoveNorPartOfAChain) {
  PlayRows("", "VR BO+LID r g r g");
  // The rocket clears just its own column; an uncovered bomb beside it would have joined in.
  Tap(0, 0);
  // Only a reshuffle can have brought a pair together.
  EXPECT_THAT(Board(), StartsWith("_ Bomb+TestLid "));
  EXPECT_FALSE(MatchClickRule::FindMoves().empty());
  EXPECT_EQ(SessionInfo::Mode(), PlayingMode::Wait);
}

TEST_F(TapRule, EveryPairOfPowerUpsHasAMixUnderBothRules) {
  StartReturning();
  const auto expectPairs = [](const std::vector<BombMix>& table, const std::vector<std::string>& powerUps) {
    for (const std::string& a : powerUps) {
      for (const std::string& b : powerUps) {
        // Looks up ordered pairs, a power-up with itself included: 16 for the tap rule and 36 for
        // the swap rule.
        const auto row = std::ranges::find(table, Pair<std::string>{a, b}, &BombMix::GetPair);
        EXPECT_TRUE(row != table.end() && Content::GetPrefab(row->mix) && Content::GetPrefab(a)) << a << b;
      }
    }
  };
  std::vector<std::string> powerUps{"HorizontalRocket", "VerticalRocket", "Bomb", "BatteryBomb"};
  expectPairs(Content::GetPrefab<MatchClickRule>()->bombMixes, powerUps);
  powerUps.insert(powerUps.end(), {"ColorHorizontalRocket", "ColorVerticalRocket"});
  expectPairs(Content::GetPrefab<MatchThreeSwapRule>()->bombMixes, powerUps);
}

}  // namespace
}  // namespace tilenook
