/*
 * Checks that producers give up one item for each match or drill that reaches them, and when they
 * leave the board.
 */
#include "support/game/level_test.h"

namespace tilenook {
namespace {

using ProducersTest = LevelTest;

TEST_F(ProducersTest, AToasterGivesOneSliceToAMatchOrADrillAndStays) {
  Play(R"(goal Toaster 3
          grid
          r r  -  - c c
          r TO HR - - -)");
  // The match touches the toaster from two cells, {0, 0} and {1, 1}, but the goal drops by just
  // one.
  Tap(0, 0);
  EXPECT_EQ(Goals().front(), 2);
  Tap(2, 0);
  EXPECT_EQ(Goals().front(), 1);
  EXPECT_EQ(At(1, 0).chip->Name(), "Toaster");
}

TEST_F(ProducersTest, AllMixersLeaveWithTheLastBag) {
  Play(R"(goal ConcreteMixer 2
          goal Crate 1
          grid
          r r  - g  - c
          r CM - g  - c
          - -  - CM - -)");
  // The first mixer has given its bag and still stays; both vanish when the second match brings
  // the goal to 0.
  Tap(0, 1);
  EXPECT_EQ(Board(), "_ _ - g - c / _ ConcreteMixer - g - c / - - - ConcreteMixer - -");
  Tap(3, 1);
  EXPECT_EQ(Board(), "_ _ - _ - c / _ _ - _ - c / - - - _ - -");
  EXPECT_EQ(Goals(), (std::vector{0, 1}));
}

}  // namespace
}  // namespace tilenook
