/*
 * Tests how shooters throw items onto the board and when they stop. Matches or direct hits trigger
 * a shot, then the tests count live content by prefab and ask the shooter whether it is disabled.
 * The goals written in the board source decide how many items are still wanted.
 */
#include "board/kit/content.h"
#include "content/obstacles/covers/bubble.h"
#include "content/obstacles/producers/shooter.h"
#include "content/obstacles/single_hit/gift_boxes.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

class ShooterTest : public LevelTest {
 protected:
  static int CountOf(const char* name) {
    return ILiveContent::Count<ISlotContent>({}, Content::GetPrefab(name));
  }
  // The cell has to hold a shooter, since the cast result is used unchecked.
  static bool IsDisabled(int x, int y) { return At(x, y).chip.As<Shooter>()->IsDisabled(); }
};

TEST_F(ShooterTest, AMatchAndAHitEachBlowABubbleUntilTheGoalHasEnough) {
  Play(R"(goal BubbleShooter 2
          grid
          r r  - -  - c c
          r BS - BS - - -)");
  Tap(0, 0);
  EXPECT_EQ(CountOf("Bubble"), 1);
  EXPECT_FALSE(IsDisabled(1, 0));

  // Two hits, but only one bubble is still wanted: the total stops at 2, and the other shooter is
  // disabled as well.
  At(3, 0).Hit(HitReason::BombExplosion);
  At(3, 0).Hit(HitReason::BombExplosion);
  Do("wait 2");
  EXPECT_EQ(CountOf("Bubble"), 2);
  EXPECT_TRUE(IsDisabled(1, 0));
}

TEST_F(ShooterTest, ALastShotThatFindsNoCellIsNotSpent) {
  Play("goal GiftBox 1\ngrid\nSB VR - BO");
  At(0, 0).Hit(HitReason::Unknown);
  Do("wait 2");
  EXPECT_FALSE(IsDisabled(0, 0));

  // Firing the drill empties {1, 0}, which gives the next shot a cell to land on.
  Tap(1, 0);
  At(0, 0).Hit(HitReason::Unknown);
  Do("wait 2");
  EXPECT_EQ(Board(), "SantaClausBag GiftBox - Bomb");
  EXPECT_TRUE(IsDisabled(0, 0));
}

TEST_F(ShooterTest, ABubbleThatTheSameMatchBurstsIsNotCountedTwice) {
  Play("goal BubbleShooter 2\ngrid\nBS r r+BU - c c");
  Tap(1, 0);
  // One bubble bursts and a new one is blown, so the goal falls from 2 to 1 and not to 0.
  EXPECT_EQ(Goals(), std::vector{1});
  EXPECT_EQ(CountOf("Bubble"), 1);
}

TEST_F(ShooterTest, WithoutAGoalForItsItemItStopsAndThrowsNothing) {
  Play("grid\nBS r r - c c");
  Tap(1, 0);
  EXPECT_EQ(CountOf("Bubble"), 0);
  EXPECT_TRUE(IsDisabled(0, 0));
}

TEST_F(ShooterTest, ABagTurnsPlainChipsIntoGiftsThatNoColourGoalCounts) {
  Play(R"(goal ColorGiftBox 2
          goal colors 9 9
          grid
          b b   - g g g g g g
          b SB1 - - - - - - -)");
  Tap(0, 0);
  EXPECT_EQ(CountOf("ColorGiftBox"), 1);
  // One of the six green chips became the gift, and neither its own goal nor a colour goal moved.
  EXPECT_EQ(CountOf("SimpleChip"), 5);
  EXPECT_EQ(CountOf("InvisibleChip"), 0);
  EXPECT_EQ(Goals(), (std::vector{2, 9, 9}));
  EXPECT_FALSE(IsDisabled(1, 0));

  const SessionInfo& level = *SessionInfo::current;
  EXPECT_EQ(level.GetColorTargetVariant(), 2);
  EXPECT_FALSE(level.IsChipCompleteTarget<ColorGiftBox>());
  EXPECT_TRUE(level.IsChipCompleteTarget<Bubble>()) << "no goal asks for one";
}

}  // namespace
}  // namespace tilenook
