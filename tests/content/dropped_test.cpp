/*
 * Tests the items that must be brought to a place instead of being destroyed: cacti, balloons and
 * ingredients. The moves clear chips around them, and the tests follow where the items end up and
 * when the goal goes down.
 */
#include "support/game/level_test.h"
#include "support/sound_log.h"

namespace tilenook {
namespace {

using DroppedTest = LevelTest;

TEST_F(DroppedTest, ACactusOutlastsADrillAndLeavesOnlyThroughADropSlot) {
  Play(R"(goal Cactus 2
          grid
          b    -  -  -
          CA   CA HR c
          r+DS r  IC c)");
  const SoundLog sounds;
  // The rocket crosses both cacti and destroys only the c at the end of the row.
  Tap(2, 1);
  EXPECT_EQ(Board(), "b - - - / Cactus Cactus _ _ / r r IronCrate c");
  // Both cacti fall, but only column 0 has a drop slot: that cactus leaves and b takes its place.
  Tap(0, 0);
  EXPECT_EQ(Board(), "_ - - - / _ _ _ _ / b Cactus IronCrate c");
  EXPECT_EQ(Goals(), std::vector{1});
  EXPECT_EQ(sounds.CountOf("Sounds/SFX/cactus_collect"), 1);
}

TEST_F(DroppedTest, ABigCactusNeedsBothColumnsClearAndAnyOneOfItsCellsOnADropSlot) {
  Play(R"(goal BigCactus 2
          grid
          -  y    -
          BI =    -
          =  =    -
          r  g    c
          r  g+DS c)");
  // Column 0 is clear, but the two g still carry the right half, so nothing falls. Once they go,
  // the lower right cell lands on the drop slot and that is enough.
  Tap(0, 0);
  EXPECT_EQ(Goals(), std::vector{2});
  Tap(1, 0);
  EXPECT_EQ(Board(), "- _ - / _ _ - / _ _ - / _ _ c / _ y c");
  EXPECT_EQ(Goals(), std::vector{1});
}

TEST_F(DroppedTest, ABalloonRisesUnlessItFellOrAPowerUpIsOverIt) {
  Play(R"(goal Balloon 2
          grid
          BO   - - - - -
          b    - - - - -
          BL   - - - - -
          r    r g y p b
          c+DS c g y p b)");
  const auto height = [] { return ILiveContent::GetAll<IDropItem>().front().As<IChip>()->slot->position.y; };
  // The balloon trades places with the b above it, from height 2 to 3. On the next move the bomb
  // is over it, and it stays.
  Tap(2, 0);
  EXPECT_EQ(height(), 3);
  EXPECT_EQ(At(0, 2).chip->Name(), "SimpleChip");
  Tap(3, 0);
  EXPECT_EQ(height(), 3);
  // The match takes a chip from under the balloon. It falls from 3 to 2 and does not rise in the
  // same move; the last tap repeats this from 2 to 1.
  Tap(0, 1);
  EXPECT_EQ(height(), 2);
  Tap(0, 0);
  EXPECT_EQ(height(), 1);
}

TEST_F(DroppedTest, ABalloonUnderAnotherWaitsAMove) {
  Play(R"(grid
          b  - - -
          BL - - -
          BL r r c
          g  - - c)");
  // Only the upper balloon rises, past b. The lower one had a balloon over it and keeps its
  // height.
  Tap(1, 1);
  EXPECT_EQ(Board(), "Balloon - - - / b - - - / Balloon _ _ c / g - - c");
}

TEST_F(DroppedTest, IngredientsAreTakenOnlyFromHoldersWaveAfterWave) {
  Play(R"(goal Ingredient 5 3
          grid
          IN   -  -  - -
          IN   IN HR - -
          r+IH r  IC c c)");
  Tap(2, 1);
  EXPECT_EQ(Goals(), std::vector{5});
  // Two ingredients come down column 0 one after the other and are both taken, so 5 becomes 3. The
  // third lands beside the holder and stays.
  Tap(0, 0);
  EXPECT_EQ(Board(), "_ - - - - / _ _ _ - - / _ Ingredient IronCrate c c");
  EXPECT_EQ(Goals(), std::vector{3});
}

TEST_F(DroppedTest, GeneratorsKeepToTheNumberOfIngredientsAllowedAtOnce) {
  Play(R"(goal Ingredient 9 2
          spawn 0 1 2 3
          generate IN 100
          grid
          r r r r - -
          r r r r - -
          r r r r - -
          r r r r c c)");
  // All sixteen cells are refilled at a chance of 100, yet the second number of the goal caps the
  // ingredients at 2.
  Tap(0, 0);
  EXPECT_EQ(ILiveContent::Count<IChip>([](IChip& chip) { return chip.Name() == "Ingredient"; }), 2);
}

TEST_F(DroppedTest, AnIngredientOnAHolderOutOfPlayDoesNotStallTheLevel) {
  Play("goal Ingredient 1 1\ngrid\nIN+IH r r c c");
  // The ingredient can no longer be taken here. The move must still end and give the turn back,
  // with the goal unchanged.
  At(0, 0).isActiveSlot = false;
  Tap(1, 0);
  EXPECT_EQ(SessionInfo::Mode(), PlayingMode::Wait);
  EXPECT_EQ(Goals(), std::vector{1});
}

}  // namespace
}  // namespace tilenook
