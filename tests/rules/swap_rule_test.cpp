/*
 * Plays the swap rule on one-line boards and checks which swaps count, what they leave behind and
 * what they cost. Most tests start a level of 20 moves through PlaySwap, swap two cells and
 * compare the board and the moves left. Many boards end in a walled-off group, c c y c, whose y
 * and last c can be swapped into a line; it keeps a legal move on the board after the tested part
 * is gone, so that no shuffle disturbs the result.
 */
#include <gmock/gmock.h>

#include "board/field/content_animator.h"
#include "board/field/field_assistant.h"
#include "board/scene/ui_assistant.h"
#include "rules/rules_test.h"
#include "rules/swap/match_three_swap_rule.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

class SwapRule : public RulesTest {
 protected:
  void PlaySwap(const std::string& rows) { PlayRows("rule swap", rows); }
};

TEST_F(SwapRule, ASwapThatMakesNoMatchReturnsAndCostsNoMove) {
  PlaySwap("r r g r - c c y c");
  // Gives r g r r, which has no three in a row, so both chips glide back to their own slots.
  Swap({1, 0}, {2, 0});
  EXPECT_EQ(Board(), "r r g r - c c y c");
  EXPECT_EQ(At(1, 0).chip->GetNode().Position(), At(1, 0).GetNode().Position());
  EXPECT_EQ(Moves(), 20);

  // The line forms at the other cell than the one dragged.
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(Board(), "_ _ _ g - c c y c");
  EXPECT_EQ(Moves(), 19);
}

// The chips glide before the rule asks for its first mode; the key waits all the same.
TEST_F(SwapRule, TheBackKeyDoesNotPauseASwapThatHasBegun) {
  PlaySwap("r r g r - c c y c");
  // Calls the rule directly so that the back key arrives while the chips are still moving.
  Level().rule.As<MatchThreeSwapRule>()->SwapByPlayer(At(3, 0), Side::Left);
  Do("back");
  Wait(1);
  EXPECT_EQ(UIAssistant::main->GetCurrentPage()->name, "Field");
  EXPECT_EQ(Board(), "_ _ _ g - c c y c");
  EXPECT_EQ(Moves(), 19);
}

// The power-up must appear at `to`, the cell the dragged chip enters. In order, the r chips form a
// line of four, a line of five, a five crossed by a column of three, a corner of two threes, and a
// two by two square. The third case shows that the five wins over the crossing. The line of four
// is made by a vertical swap and leaves the vertical rocket, the square by a horizontal one and
// leaves the horizontal rocket.
TEST_F(SwapRule, EachShapeLeavesItsPowerUpWhereThePlayerSwapped) {
  struct Case {
    std::string rows;
    int2 from;
    int2 to;
    std::string powerUp;
  };
  for (const Case& shape : std::vector<Case>{
           {"y r p b - - - - - / r g r r - c c y c", {1, 1}, {1, 0}, "ColorVerticalRocket"},
           {"y p r p b - - - - - / r r g r r - c c y c", {2, 1}, {2, 0}, "BatteryBomb"},
           {"b g r g b - - - - - / y p r p b - - - - - / r r g r r - c c y c / b IC r IC b - - - - -",
            {2, 0},
            {2, 1},
            "BatteryBomb"},
           {"b r y p - - - - - / y r p b - - - - - / r g r r - c c y c", {0, 0}, {1, 0}, "Bomb"},
           {"r r y - - - - - / r g r - c c y c", {2, 0}, {1, 0}, "ColorHorizontalRocket"},
       }) {
    PlaySwap(shape.rows);
    Swap(shape.from, shape.to);
    ASSERT_TRUE(At(shape.to.x, shape.to.y).chip) << Board();
    EXPECT_EQ(At(shape.to.x, shape.to.y).chip->Name(), shape.powerUp) << Board();
  }
}

TEST_F(SwapRule, PowerUpsGoOffWithoutALine) {
  PlaySwap("BA r g r b - c c y c");
  // The battery takes the colour it is swapped with, so the r in column 3 goes as well as its
  // partner.
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Board(), "_ _ g _ b - c c y c");
  EXPECT_EQ(Moves(), 19);

  PlaySwap("BO r g b - c c y c");
  // The bomb goes off from column 1, where it was dragged, and clears columns 0 to 2.
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Board(), "_ _ _ b - c c y c");
  EXPECT_EQ(Moves(), 19);
}

TEST_F(SwapRule, AMixThatWinsHasSpentItsMoveAndCountedItsPlainChip) {
  PlayRows("rule swap\ngoal colors 2", "BA r g r b - c c y c");
  // Just two r chips are there to collect, so the goal of 2 is met only if the swapped one counts
  // too. The 19 shows that the move was taken before the remaining moves were noted.
  Do("swap 0 0 1 0");
  ASSERT_TRUE(driver->RunUntil([] { return Level().rule->targetIsReached; }, 10));
  EXPECT_EQ(Level().rule->moveLeftBeforeBonus, 19);

  // Here the goal is met long before the last ring has gone out.
  PlayRows("rule swap\ngoal colors 1", "BA BA r g b y p c g b y p");
  Do("swap 0 0 1 0");
  ASSERT_TRUE(driver->RunUntil([] { return Level().rule->targetIsReached; }, 10));
  EXPECT_EQ(Level().rule->moveLeftBeforeBonus, 19);
}

TEST_F(SwapRule, ALargeChipIsNeitherSwappedNorMatched) {
  PlaySwap("SLABr = r - - - - - / = = r - c c y c");
  Swap({2, 1}, {1, 1});
  EXPECT_EQ(Board(), "TestSlab = r - - - - - / = = r - c c y c");
  // The one move found is y with the last c; the r chips beside the large chip offer none.
  EXPECT_EQ(Level().rule.As<MatchThreeSwapRule>()->FindMoves().size(), 1U);
  EXPECT_EQ(Moves(), 20);
}

TEST_F(SwapRule, TheSearchAndThePlayerAgreeOnWhatMayMove) {
  // Trading columns 2 and 3 would line up three r, but the post may not move. The veil lets its y
  // move, which leaves column 7 as the only start.
  PlaySwap("r r POSTg r - c c y+VEIL c");
  const auto moves = Level().rule.As<MatchThreeSwapRule>()->FindMoves();
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(moves[0].from, (int2{7, 0}));

  Swap({2, 0}, {3, 0});
  FieldAssistant::main->isAddingHeadStartBooster = true;
  Swap({7, 0}, {8, 0});
  EXPECT_EQ(Moves(), 20);

  FieldAssistant::main->isAddingHeadStartBooster = false;
  Wait(0.1);
  Swap({7, 0}, {8, 0});
  EXPECT_EQ(Moves(), 19);
}

TEST_F(SwapRule, AnIdlePlayerGetsAHint) {
  // No spare group here: moving the r from column 3 to 2 is the sole move, so the hint must pick
  // columns 0, 1 and 3.
  PlaySwap("r r g r y");
  const auto flashing = [] {
    std::vector<int> columns;
    for (const Ref<Slot>& slot : Slot::all) {
      // Reads the chip without a check, so each slot of the board must hold one.
      if (slot->chip->animator->IsPlaying("Flashing")) columns.push_back(slot->position.x);
    }
    return columns;
  };
  Wait(Level().rule.As<MatchThreeSwapRule>()->hint_delay - 1);
  EXPECT_THAT(flashing(), ElementsAre());
  Wait(1.5);
  EXPECT_THAT(flashing(), ElementsAre(0, 1, 3));

  // As after a booster, which may have taken the hinted move away.
  Level().rule->SetMode(PlayingMode::Gravity);
  Wait(2);
  EXPECT_THAT(flashing(), ElementsAre());
}

TEST(SwapRuleColors, AvoidTheNeighboursOrAtLeastALine) {
  using enum ItemColor;
  using enum LevelRule::GenerationType;
  MatchThreeSwapRule rule;
  // Red and Blue touch the new cell from the left and the top. The diagonal Green does not count
  // as touching.
  EXPECT_THAT(
      *rule.ColorGeneration({Red, Green, Blue},
                            {{Side::Left, Red}, {Side::Top, Blue}, {Side::TopLeft, Green}}, AllUnkonwn),
      ElementsAre(Green));
  // Both colours touch the cell, but Red would close a line between left and right. Repeated draws
  // guard against a lucky pick.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_THAT(*rule.ColorGeneration({Red, Green},
                                      {{Side::Left, Red}, {Side::Right, Red}, {Side::Top, Green}}, EvenSlots),
                ElementsAre(Green));
  }
}

}  // namespace
}  // namespace tilenook
