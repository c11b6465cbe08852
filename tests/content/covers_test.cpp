/*
 * Tests the things that cover a cell or spread over it: bubbles, sponges, cages, foam and sand.
 * Each test plays a drawn grid, taps cells and compares the board and the goals. Grids and board
 * strings list the top row first, while cell coordinates count from the bottom left.
 */
#include "board/field/slot_renderer.h"
#include "board/kit/content.h"
#include "content/reaction.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "rules/goals/i_level_goal.h"
#include "rules/goals/target_counter.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

class CoversTest : public LevelTest {
 protected:
  // Returns the number as the player reads it. The goals are numbered in the order in which the
  // level text names them.
  static std::string Shown(int goal = 0) {
    return Level().goals.at(goal)->counters.front()->counter->GetText();
  }
};

TEST_F(CoversTest, ABubbleBurstsWithAPlainChipAndPassesOtherHitsOn) {
  Play(R"(goal Bubble
          grid
          y    -      -    -     -    -  c c
          r+BU r      g+BU -     -    -  - -
          IC   CR2+BU IC   CA+BU _+BU HR - -)");
  // The bubble over the tapped r goes with it, and y falls into the place. The bubbled crate below
  // the match loses a layer but keeps its bubble.
  Tap(0, 1);
  EXPECT_EQ(Board(),
            "_ - - - - - c c / y _ g+Bubble - - - - - / "
            "IronCrate Crate:1+Bubble IronCrate Cactus+Bubble _+Bubble HorizontalRocket - -");
  // The rocket clears what lies under the bubbles in its row but not the bubbles. The g also slips
  // out of its bubble, so four of the five remain.
  Tap(5, 0);
  EXPECT_EQ(Board(), "_ - - - - - c c / _ _ _+Bubble - - - - - / y _+Bubble g Cactus+Bubble _+Bubble _ - -");
  EXPECT_EQ(Shown(), "4");
}

TEST_F(CoversTest, ASpongeSoaksWhatCanBeDestroyedAroundIt) {
  Play(R"(goal Bubble
          goal Sponge 1
          grid
          CM IC b+CE - c
          TO SP r    r c+BU
          IC IC UB   - -)");
  Tap(2, 1);
  EXPECT_EQ(Board(),
            "ConcreteMixer IronCrate+Bubble _ - c / Toaster _+Bubble b+Bubble _ c+Bubble / "
            "IronCrate+Bubble IronCrate+Bubble _+UndeadBlocker - -");
  // One bubble was there at the start. The sponge adds five: its own cell, three iron crates and
  // the cell at (2, 1), but none on the mixer, the toaster or the blocker.
  EXPECT_EQ(Shown(), "6");
}

TEST_F(CoversTest, ACageHoldsItsChipUntilAMatchStraightBesideBreaksIt) {
  Play(R"(goal Cage 2
          grid
          r+CE r+CE - c
          _    r    - c
          _    r    - -)");
  // The cage at (1, 2) is straight above the match and breaks, so its r falls. The one at (0, 2)
  // is only diagonal to it and goes on holding its chip over an empty cell.
  Tap(1, 0);
  EXPECT_EQ(Board(), "r+Cage _ - c / _ _ - c / _ r - -");
  EXPECT_EQ(Goals(), std::vector{1});
}

TEST_F(CoversTest, FoamSpreadsAfterAMoveThatSparedItButNotUnderBlocksOrOverObstacles) {
  Play(R"(goal Foam
          goal colors 9
          grid
          -    UB -  - - - - -
          b+CE FO r  g g y p c
          -    CR IC - - y p c)");
  // The match does not touch the foam, so it grows. The r is the one neighbour it can take, which
  // makes the result certain.
  Tap(5, 0);
  EXPECT_EQ(At(2, 1).chip->Name(), "Foam");
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(Goals().back(), 9);
  // This match breaks the new foam, and a move that hurts foam lets none grow. The next move
  // spares it, and it takes the emptied cell again.
  Tap(3, 1);
  EXPECT_EQ(At(2, 1).chip, nullptr);
  EXPECT_EQ(Shown(), "1");
  Tap(6, 0);
  EXPECT_EQ(Board(),
            "- _+UndeadBlocker - - - - - - / b+Cage Foam Foam _ _ _ _ c / - Crate:1 IronCrate - - _ _ c");
}

TEST_F(CoversTest, FoamThatIsWalledInDoesNotSpread) {
  Play("grid\nUB FO b+CE - r r c c");
  Tap(4, 0);
  EXPECT_EQ(Board(), "_+UndeadBlocker Foam b+Cage - _ _ c c");
}

TEST_F(CoversTest, FoamCrushedAsALevelEndsDoesNotHoldBackTheNext) {
  Play("grid\nFO - FO b - r r c c");
  At(0, 0).Hit(HitReason::Unknown);
  Do("wait 0.2");
  // Called for its effect alone. Were the crushed foam still remembered after it, the foam at cell
  // 2 would not spread to cell 3 on the next move.
  Reaction::GetReactions();  // as a level begins
  Tap(5, 0);
  EXPECT_EQ(Board(), "_ - Foam Foam - _ _ c c");
}

TEST_F(CoversTest, SandHidesWhatFallsIntoItAndItsShapeShrinksCellByCell) {
  Play(R"(goal Sand
          grid
          b    -    - - c c
          _+SA -    - - - -
          g+SA y+SA r r - -)");
  // Width in cells of the first sand surface, taken from its mesh and rounded.
  const auto surfaceWidth = [] {
    const auto surface = ILiveContent::GetAll<SlotRenderer>({}, Content::GetPrefab("SandSurface"));
    const Rect bounds = surface.at(0)->GetNode().Require<MeshRenderer>().LocalBounds();
    return RoundToInt(bounds.max.x - bounds.min.x);
  };
  EXPECT_EQ(surfaceWidth(), 2);
  Tap(2, 0);
  EXPECT_EQ(Board(), "_ - - - c c / b+Sand - - - - - / g+Sand y _ _ - -");
  // A chip under sand is scaled to nothing rather than removed. The b that fell into the sand is
  // hidden, while the uncovered y is back at full size.
  EXPECT_EQ(At(0, 1).chip->GetNode().LocalScale(), Vec2(0));
  EXPECT_EQ(At(1, 0).chip->GetNode().LocalScale(), Vec2(1));
  EXPECT_EQ(surfaceWidth(), 1);
  EXPECT_EQ(Shown(), "2");
}

}  // namespace
}  // namespace tilenook
