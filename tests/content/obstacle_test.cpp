/*
 * Tests the obstacles of one cell and the rules that layered obstacles share: what hurts them,
 * what falls, how they count and which settings they accept. Most kinds are covered by a table of
 * stories that run through one parameterised test. The rest have a grid of their own, and some
 * call the content prefabs directly. Expected boards list the top row first.
 */
#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "services/tables/game_helper_data.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

using ObstacleTest = LevelTest;

// What is left of an obstacle after each of some moves: "r" and "g" are a match of that colour beside it, "d"
// is a drill through it, and "e" a match elsewhere. A digit is its layers, "+" is whole and "-" gone.
struct Story {
  const char* goal;
  const char* code;
  std::string_view moves;
  // Has one character per move, in the same order as the moves.
  std::string_view left;
};

// GoogleTest finds this by its name and prints the goal for a story instead of its raw bytes.
void PrintTo(const Story& story, std::ostream* out) { *out << story.goal; }

class ObstacleStory : public LevelTest, public testing::WithParamInterface<Story> {
 protected:
  // Puts the needed chips on the board before each move, so a story can be of any length. Columns
  // 0 and 1 lie beside the obstacle at column 2; the pair for "e" starts at column 4, behind a
  // blocker. A drill is a single rocket, and every letter but "g" makes red chips.
  void Make(char move) {
    const int x = move == 'e' ? 4 : 0;
    const auto& prefab = *Content::GetPrefab<IChip>(move == 'd' ? "HorizontalRocket" : "SimpleChip");
    for (int i = 0; i < (move == 'd' ? 1 : 2); ++i) {
      // The level may play in other colours than it was drawn in, and colorMask gives the one in
      // play, so that "r" fits an obstacle drawn as red.
      ISlotContent::Repaint(*FieldAssistant::Add(prefab, &At(x + i, 0)),
                            Level().colorMask[move == 'g' ? ItemColor::Green : ItemColor::Red]);
    }
    Tap(x, 0);
  }

  static char Left() {
    // An empty cell has to be told apart first, since the cast below needs a chip. One character
    // holds a single digit, so layers must stay below 10.
    if (!At(2, 0).chip) return '-';
    const auto* layered = At(2, 0).chip.As<ILayered>();
    return layered ? static_cast<char>('0' + layered->layer) : '+';
  }
};

TEST_P(ObstacleStory, EndsWithItCollected) {
  const Story& story = GetParam();
  // The goal asks for two and the board has one, so the level goes on after it is collected, and
  // the goal must end at exactly 1.
  Play(fmt::format("goal {} 2\ngrid\n- - - - - - - c c\n_ _ {} UB _ _ UB UB UB", story.goal, story.code));
  std::string left;
  for (const char move : story.moves) {
    Make(move);
    left += Left();
  }
  EXPECT_EQ(left, story.left);
  EXPECT_EQ(Goals(), std::vector{1});
  // Whatever the story did, the blocker next to the obstacle must still be there.
  EXPECT_EQ(At(3, 0).block->Name(), "UndeadBlocker");
}

// For Crate, "redg" gives "221-": the match takes 3 to 2, the one elsewhere changes nothing, the
// drill leaves 1 and the last match ends it. JewelleryBox and CuckooClock recover when spared: 1
// goes back to 2 on "e", and a second "e" adds no more.
INSTANTIATE_TEST_SUITE_P(
    Content, ObstacleStory,
    testing::Values(Story{"StoneChip", "ST", "er", "+-"}, Story{"GiftBox", "GB", "eg", "+-"},
                    Story{"ColorGiftBox", "CGg", "rg", "+-"}, Story{"ColorCrate", "CCr", "gr", "+-"},
                    Story{"Vase", "VA", "rgr", "11-"}, Story{"Vase", "VA", "edd", "21-"},
                    Story{"PaperLantern", "PLc", "rgg", "++-"}, Story{"IronCrate", "IC", "rd", "+-"},
                    Story{"PiggyBank", "PB", "rd", "+-"}, Story{"Crate", "CR3", "redg", "221-"},
                    Story{"Pineapple", "PA2", "rr", "1-"}, Story{"GoldbarCement", "GC4", "rgdr", "321-"},
                    Story{"Durian", "DU", "rdr", "21-"}, Story{"TeaCup", "TE", "rr", "1-"},
                    Story{"PaintBucket", "PT", "rd", "1-"}, Story{"LightBulb", "LB", "reg", "11-"},
                    Story{"JewelleryBox", "JB", "redr", "121-"}, Story{"BoltNut", "BN", "rgder", "3211-"},
                    Story{"Wallpaper", "WP", "rgdrr", "4321-"}, Story{"CoinSafe", "CS", "redr", "+++-"},
                    Story{"CuckooClock", "CK", "reerg", "1221-"}));

TEST_F(ObstacleTest, AChestCountsOnceAndLeavesItsPowerUp) {
  Play(R"(goal TreasureChest 2
          grid
          - b                b -
          r TC(booster=bomb) g -
          r UB               g -)");
  // Three matches, above, left and right of the chest, open it. It leaves the bomb in its own cell
  // and lowers the goal by one, not once per hit.
  Tap(1, 2);
  Tap(0, 0);
  Tap(2, 0);
  EXPECT_EQ(Board(), "- _ _ - / _ Bomb _ - / _ _+UndeadBlocker _ -");
  EXPECT_EQ(Goals(), std::vector{1});
}

TEST_F(ObstacleTest, ASafeThatStartsOpenBreaksAtOnce) {
  Play("grid\nCS1 r r CS c c");
  // The match touches both safes. The open one at column 0 goes, while the closed one survives.
  Tap(1, 0);
  EXPECT_EQ(Board(), "_ _ _ CoinSafe c c");
}

TEST_F(ObstacleTest, AMatchTakesOneLayerAndOnlyFromStraightBeside) {
  Play(R"(grid
          CR3 CR3 CR3 CR3 c
          CR3 r   CR3 CR3 c
          CR3 r   r   CR3 CR3)");
  // The crate at (2, 1) has matched chips on two sides and still loses one layer. Those at (0, 2)
  // and (2, 2) are only diagonal to the match and stay at 3.
  Tap(1, 0);
  EXPECT_EQ(Board(),
            "Crate:3 Crate:2 Crate:3 Crate:3 c / Crate:2 _ Crate:2 Crate:3 c / Crate:2 _ _ Crate:2 Crate:3");
}

TEST_F(ObstacleTest, ADrillPassingByHurtsNothingAndOnlyLooseObstaclesFall) {
  Play(R"(grid
          ST GB PB PT TE IC CCr CR CK c c
          r  g  b  y  r  g  r   HR b  - -)");
  // The rocket empties the row below the obstacles. Being next to its path costs no layers, and
  // the four that are loose drop while the other five hang where they were.
  Tap(7, 0);
  EXPECT_EQ(Board(),
            "_ _ _ _ TeaCup:2 IronCrate ColorCrate Crate:1 CuckooClock:2 c c / "
            "StoneChip GiftBox PiggyBank PaintBucket:2 _ _ _ _ _ - -");
}

TEST_F(ObstacleTest, AnOpenedTeaCupFallsAndAnOpenedPaintBucketHoldsItsCellUntilItIsGone) {
  Play(R"(grid
          _  b  -  -  -  -
          TE PT g  g  -  -
          r  r  UB UB c  c)");
  // One match opens both. The cup falls with its remaining layer, but the bucket stays and keeps b
  // above it until the second match removes it.
  Tap(0, 0);
  EXPECT_EQ(Board(),
            "_ b - - - - / _ PaintBucket:1 g g - - / TeaCup:1 _ _+UndeadBlocker _+UndeadBlocker c c");
  Tap(2, 1);
  EXPECT_EQ(Board(), "_ _ - - - - / _ _ _ _ - - / TeaCup:1 b _+UndeadBlocker _+UndeadBlocker c c");
}

// A plain large obstacle that stays where it is, so the test sees the shared layer rules without
// those of a particular kind.
struct Slab : LayeredObstacle, IMultiSlot, IAntiGravity {
  bool CanChangeLayer() const override { return true; }
  bool CountAsASlot() const override { return true; }
};

TEST_F(ObstacleTest, ALargeObstacleFeelsMatchesAllRoundAndEachExplosionOnce) {
  extraLegend = "chip XS Slab square\n";
  // The kind has to be registered before the level is played, as the legend above refers to it by
  // name. It gets six looks, one for each layer.
  options.configure = [] {
    ObstacleKit::Register({"Slab", [](Node& node) {
                             ObstacleKit::AddLayers(node.Add<Slab>(), {"stone"},
                                                    std::vector<ObstacleKit::LayerLook>(6, {"stone"}));
                           }});
  };
  Play(R"(grid
          BO XS =  -  c
          IC =  =  HR c
          IC r  r  IC IC)");
  const auto layers = [] { return At(1, 1).chip.As<ILayered>()->layer; };
  // Two matched chips lie under the slab, but a match counts once: 6 to 5. The bomb and the rocket
  // also reach two of its cells and take one layer each.
  Tap(1, 0);
  EXPECT_EQ(layers(), 5);
  Tap(0, 2);
  EXPECT_EQ(layers(), 4);
  Tap(3, 1);
  EXPECT_EQ(layers(), 3);
}

TEST_F(ObstacleTest, AVacuumHitTakesEveryLayerAndGivesTheCellItsGravityBack) {
  Play("grid\nCR3 TE c c");
  // A single hit removes all three layers, where a match would have left two.
  EXPECT_EQ(At(0, 0).Hit(HitReason::Vacuum), 9);
  At(1, 0).Hit(HitReason::Vacuum);
  Settle();
  EXPECT_EQ(Board(), "_ _ c c");
  // A closed cup does not fall, so its cell must be released when it goes, or chips would stay
  // hanging there.
  EXPECT_TRUE(At(1, 0).gravity);
}

TEST_F(ObstacleTest, GeneratorsMakeNoMoreThanTheGoalAsksFor) {
  Play(R"(goal GiftBox 3
          spawn 0 1 2 3
          generate GB 100
          grid
          r  r  r  r  UB c
          IC IC IC IC GB c)");
  // Four cells are refilled at a chance of 100, but the box already on the board counts towards
  // the goal of 3, so just two more may come.
  Tap(0, 1);
  EXPECT_EQ(ILiveContent::Count<IChip>({}, Content::GetPrefab("GiftBox")), 3);
}

TEST_F(ObstacleTest, OnlyTheGiftBoxKeepsTheColourThatItIsMadeWith) {
  Play("colors 3\ngrid\n_ _ - r r");
  // Looks at the mapped values, which are the colours on the board, and not at the keys from the
  // level text.
  const auto isInPlay = [](ItemColor color) {
    return std::ranges::any_of(Level().colorMask,
                               [color](const auto& entry) { return entry.second == color; });
  };
  // Relies on a level of three colours leaving at least one out, as the result is read without a
  // check.
  const ItemColor foreign = *std::ranges::find_if_not(ItemColorUtils::physiscalColors, isInPlay);
  const auto make = [foreign](const char* name) {
    return FieldAssistant::Add(*Content::GetPrefab<IChip>(name), &At(0, 0), foreign)->GetColor();
  };
  EXPECT_EQ(make("ColorGiftBox"), foreign);
  for (const char* name : {"ColorCrate", "PaperLantern", "VacuumCleaner"})
    EXPECT_TRUE(isInPlay(make(name))) << name;
}

TEST_F(ObstacleTest, ALayerCountWithoutALookIsRefused) {
  Play("grid\nc c");
  const auto accepts = [](int layers) {
    SlotContent info;
    info["layer"].SetInt(layers);
    return Content::GetPrefab<IChip>("Crate")->Accepts(info, Level().design);
  };
  // The crate has looks for up to three layers, so 3 is the highest count accepted and 0 is
  // refused as well.
  EXPECT_FALSE(accepts(0));
  EXPECT_TRUE(accepts(3));
  EXPECT_FALSE(accepts(4));
}

TEST_F(ObstacleTest, EveryKindWithAHelpRowHasItsPictureAndIsSafeFromFoam) {
  Play("grid\nc c");
  for (const GameHelperDataRow& row : GameHelperData::Instance().Rows) {
    const auto* prefab = Content::GetPrefab<ISlotContent>(row.id);
    // Rows whose id names no slot content are passed over.
    if (!prefab) continue;
    EXPECT_TRUE(SessionAssistant::FindSprite(row.sprite)) << row.id;
    // A short name is all that this test asks for as proof that foam spares the kind.
    EXPECT_FALSE(prefab->shortName.empty()) << row.id;
  }
}

}  // namespace
}  // namespace tilenook
