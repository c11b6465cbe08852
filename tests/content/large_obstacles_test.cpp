/*
 * Tests obstacles that fill several cells or act as a group: cups, the piggy bank, lava lamps,
 * vacuum cleaners, wallpaper and conveyors. In a grid, "=" marks a further cell of a large
 * obstacle. The tests play a few taps and then compare layers, fill, the goal and the counter
 * text, which need not show the same number as the goal.
 */
#include "board/kit/content.h"
#include "engine/text/text.h"
#include "rules/goals/i_level_goal.h"
#include "rules/goals/target_counter.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

class LargeObstacleTest : public LevelTest {
 protected:
  // What the first goal's counter says.
  static std::string Shown() {
    const TargetCounter& counter = *Level().goals.front()->counters.front();
    return counter.complete ? "done" : counter.counter->GetText();
  }
  // The cell must hold a layered chip, as the cast is not checked. The same goes for Fill and its
  // kind.
  static int Layers(int x, int y) { return At(x, y).chip.As<ILayered>()->layer; }
  static int Fill(int x, int y) { return At(x, y).chip.As<INeedToFilled>()->CurrentFill(); }
};

TEST_F(LargeObstacleTest, EveryMatchedChipAndEveryBlastedCellTakesACup) {
  Play(R"(goal Cup all
          grid
          r CU = -  CU = - c
          r =  = BO =  = - c
          r -  - -  -  - - -)");
  EXPECT_EQ(Shown(), "18");
  // Two of the three matched chips stand beside the first cup, so it loses two: 9 - 2 = 7.
  Tap(0, 0);
  EXPECT_EQ(Layers(1, 2), 7);
  // The bomb reaches two cells of either cup: 7 - 2 = 5 and 9 - 2 = 7, which makes the 12 on the
  // counter.
  Tap(3, 1);
  EXPECT_EQ(Layers(1, 2), 5);
  EXPECT_EQ(Shown(), "12");
}

TEST_F(LargeObstacleTest, OnlyPowerUpsHurtTheGiantPiggyBankEachOnce) {
  Play(R"(goal GiantPiggyBank 2
          grid
          r GP =  - HR c
          r =  =  - -  c
          - BO -  - -  -)");
  // A match beside it does nothing. The rocket then crosses two of its cells, and the bomb also
  // touches it from below, yet each takes a single layer.
  Tap(0, 1);
  EXPECT_EQ(Layers(1, 2), 3);
  Tap(4, 2);
  EXPECT_EQ(Layers(1, 2), 2);
  Tap(1, 0);
  EXPECT_EQ(Layers(1, 2), 1);
}

TEST_F(LargeObstacleTest, AMatchBreaksOneLampOfItsOwnColour) {
  Play(R"(goal LavaLamp all
          grid
          b LL3 = b - r LLr2 = g - c
          b =   = b - r =    = g - c)");
  EXPECT_EQ(Shown(), "5");
  // The b at column 0 breaks the blue lamp. The b at column 3 finds none left, and the g at column
  // 8 stands beside a set of red lamps only. The r at column 5 breaks one of those.
  for (const auto& [x, left] : {std::pair{0, "4"}, {3, "4"}, {8, "4"}, {5, "3"}}) {
    Tap(x, 0);
    EXPECT_EQ(Shown(), left) << x;
  }
  EXPECT_EQ(Board(), "_ LavaLamp:2 = _ - _ LavaLamp:1 = _ - c / _ = = _ - _ = = _ - c");
}

TEST_F(LargeObstacleTest, ALampThatTheLevelCannotColourIsRefused) {
  Play("colors 3\ngrid\nr r");
  const auto accepts = [](int lamps, ItemColor color) {
    SlotContent info;
    info["layer"].SetInt(lamps);
    info["color"].color = color;
    return Content::GetPrefab<IChip>("LavaLamp")->Accepts(info, Level().design);
  };
  // A set of one colour may have up to six lamps. With the colour left open, a level of three
  // colours allows 3 but not 4.
  EXPECT_TRUE(accepts(6, ItemColor::Blue));
  EXPECT_TRUE(accepts(3, ItemColor::Unknown));
  EXPECT_FALSE(accepts(4, ItemColor::Unknown));
  EXPECT_FALSE(accepts(1, ItemColor::Yellow));
  EXPECT_FALSE(accepts(1, ItemColor::Universal));
  EXPECT_FALSE(accepts(7, ItemColor::Red));
  EXPECT_FALSE(accepts(0, ItemColor::Red));
}

TEST_F(LargeObstacleTest, AFullVacuumCleanerClearsItsLineAndTheTotalsFollow) {
  for (const auto& [goal, left] : {std::pair{"Cup", "9"}, {"LavaLamp", "2"}}) {
    Play(fmt::format(R"(goal {} all
                        grid
                        CU = LL2 = -  -     - - -     r  g c
                        =  = =   = -  -     - - -     r  g c
                        CU = LL4 = -  -     - - -     -  - -
                        =  = =   = CS VCg>9 = = VCr<2 CR - -)",
                     goal));
    // The two g go to the green cleaner, which needs nine, and none to the red one.
    Tap(10, 2);
    EXPECT_EQ(Fill(5, 0), 2);
    EXPECT_EQ(Fill(8, 0), 0);
    // Two r fill the red cleaner, which faces left and clears the bottom line. It passes the green
    // cleaner and leaves the crate behind it alone. Large obstacles on that line go whole, so one
    // cup of 9 or the two upper lamps remain.
    Tap(9, 2);
    EXPECT_TRUE(Board().ends_with("_ _ _ _ _ VacuumCleaner = _ _ Crate:1 - -")) << Board();
    EXPECT_EQ(Shown(), left);
  }
}

TEST_F(LargeObstacleTest, AVacuumCleanerWithoutRoomIsFullAndSetsOffAnotherInItsLine) {
  Play("grid\nVCr>1 = CR3 VCg>1 = - CR\n- - - - - c c");
  // A level file may say so, though the level compiler does not.
  for (const int x : {0, 3}) At(x, 1).chip.As<INeedToFilled>()->maxFill = 0;
  // Taken before the hit, because the cleaner is gone by the end of the move.
  const Ref<Node> bar = At(0, 1).chip->GetNode().Child("Center/Body/Gauge/Bar");
  At(0, 1).Hit(HitReason::BombExplosion);
  Wait(0.4);
  // With nothing to fill, the gauge must show full instead of empty.
  EXPECT_GT(bar->LocalScale().x, 0.5f);
  Wait(2);
  // The first cleaner takes all three layers of the crate and sets off the second, which reaches
  // the last crate across the gap.
  EXPECT_EQ(Board(), "_ _ _ _ _ - _ / - - - - - c c");
}

TEST_F(LargeObstacleTest, VacuumCleanersFillByPriority) {
  Play(R"(goal VacuumCleaner 4
          grid
          VCrv9(priority=1) CR3   r - c
          =                 =     r - c
          CR                VCr^2 r - -)");
  // The cleaner without a stated priority is served first: of three r, two fill it and the third
  // goes to the one with priority 1. The full one then clears the crate above it.
  Tap(2, 0);
  EXPECT_EQ(Fill(0, 2), 1);
  EXPECT_EQ(Board(), "VacuumCleaner _ _ - c / = _ _ - c / Crate:1 _ _ - -");
  EXPECT_EQ(Goals(), std::vector{3});
}

TEST_F(LargeObstacleTest, ATearRunsThroughItsWallpaperGroupEvenOnTheLastMove) {
  Play(R"(goal Wallpaper all
          moves 2
          grid
          -  -  -  -  -  -  -  -  -  -  -  WP
          r  WP WP WP WP WP WP WP WP WP WP -
          r  WP g  g  -  -  -  -  -  -  -  -)");
  // An ordinary hit takes one layer from the two pieces beside the match, 5 to 4, and does not
  // travel: the piece at (2, 1) is still whole.
  Tap(0, 0);
  EXPECT_EQ(Layers(1, 0), 4);
  EXPECT_EQ(Layers(2, 1), 5);
  // Brings the piece to its last layer, because only the loss of that one starts the tear.
  At(1, 0).chip.As<ILayered>()->layer = 1;
  Tap(2, 0);
  // The tear takes the whole connected row, whatever layers are left. The piece at (11, 2) touches
  // the row only at a corner and is a group of its own.
  EXPECT_EQ(Board(), "- - - - - - - - - - - Wallpaper:5 / _ _ _ _ _ _ _ _ _ _ _ - / _ _ _ _ - - - - - - - -");
  EXPECT_EQ(Goals(), std::vector{1});
  EXPECT_EQ(Shown(), "1");
}

TEST_F(LargeObstacleTest, AConveyorGroupGoesWithItsLastBolt) {
  Play(R"(goal WoodConveyor all
          grid
          r  r  g  g  -  c
          WC WC WC -  WC -
          -  VR -  -  -  -
          y  -  -  -  -  -
          y  -  -  -  -  -)");
  EXPECT_EQ(Shown(), "4");
  Tap(0, 4);
  Tap(1, 2);
  // The counter shows bolts, while the goal counts conveyors. The r match took two bolts, the
  // rocket found none at column 1, and all four conveyors still stand.
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(Goals(), std::vector{4});
  // The last bolt of the three joined conveyors goes, and the goal drops from 4 to 1 at once. The
  // fourth is past a gap and keeps both layers.
  Tap(2, 4);
  EXPECT_EQ(Shown(), "1");
  EXPECT_EQ(Goals(), std::vector{1});
  EXPECT_EQ(Layers(4, 3), 2);
}

}  // namespace
}  // namespace tilenook
