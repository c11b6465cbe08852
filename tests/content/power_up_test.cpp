/*
 * Plays small drawn boards and compares the cells that power-ups destroy with a second picture in
 * the same layout. Draw turns a picture into board source, starts it and listens for destroyed
 * content; the positions gather in a set, from which Reach draws the result. Two parameterised
 * suites take their boards from tables, and the single tests also read board text and session
 * counters.
 */
#include <set>

#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/effects/rocket_effect.h"
#include "engine/core/strings.h"
#include "progression/game_status.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

// Boards are drawn with one letter to a cell and "/" between rows. "." is an iron crate, which stays in place
// until it is hit, and "H V B N" are the two drills, the bomb and the battery.
class PowerUpTest : public LevelTest {
 protected:
  // Letters without a code pass through unchanged, so ".H-" becomes "IC HR - ". Listening starts
  // after Play, so nothing destroyed during set-up is recorded. The set is not cleared here, so
  // draw once per test.
  void Draw(std::string_view picture, std::string_view rule = "tap") {
    const std::map<char, std::string> codes{{'.', "IC"},  {'H', "HR"},  {'V', "VR"}, {'B', "BO"}, {'N', "BA"},
                                            {'h', "HCr"}, {'C', "CCr"}, {'/', "\n"}, {' ', ""}};
    std::string source = fmt::format("rule {}\ngrid\n", rule);
    for (const char letter : picture)
      source += (codes.contains(letter) ? codes.at(letter) : std::string{letter}) + " ";
    Play(source);
    Project::onSlotContentPrepareToDestroy.Subscribe(listener, [this](ISlotContent& content) {
      if (content.slot) destroyed.insert(content.slot->position);
    });
  }

  // The same kind of picture, with "x" where something was destroyed. Combined chips vanish without that.
  std::string Reach() const {
    const area board = Level().design.Area();
    std::string picture;
    // Row 0 is at the bottom and is drawn last, so {0, 0} is the first letter after the final
    // slash.
    for (int y = board.Up(); y >= 0; --y) {
      for (int x = 0; x < board.Width(); ++x) picture += destroyed.contains({x, y}) ? 'x' : '.';
      if (y > 0) picture += " / ";
    }
    return picture;
  }

  static int Counted(Status status) { return *GameStatus::Instance().CurrentSessionStatus().Find(status); }

  Object listener;
  std::set<int2> destroyed;
};

struct Case {
  const char* name;
  const char* board;
  int2 tapped;  // in a combination, the other one is swapped in from the right
  const char* reach;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& entry, std::ostream* out) { *out << entry.name; }

class LonePowerUp : public PowerUpTest, public testing::WithParamInterface<Case> {};

// A chain costs one move too: DrillSetsOffOthers fires three power-ups and still leaves 19.
TEST_P(LonePowerUp, ReachesItsCellsForOneMove) {
  Draw(GetParam().board);
  Tap(GetParam().tapped.x, GetParam().tapped.y);
  EXPECT_EQ(Reach(), GetParam().reach);
  EXPECT_EQ(Moves(), 19);
}

// A hole has no content to destroy, so it stays "." while the drill goes on past it. In the last
// case the row sets off V, which adds column 2, and B, which adds columns 4 to 6.
INSTANTIATE_TEST_SUITE_P(
    Content, LonePowerUp,
    testing::Values(
        Case{"DrillCrossesAHole", "..... / .H.-. / ..gg.", {1, 1}, "..... / xxx.x / ....."},
        Case{"UprightDrill", ".... / ...g / .V.g", {1, 0}, ".x.. / .x.. / .x.."},
        Case{"Bomb", "..... / ..... / .B... / ...gg", {1, 1}, "..... / xxx.. / xxx.. / xxx.."},
        Case{"BombInACorner", ".... / ...g / B..g", {0, 0}, ".... / xx.. / xx.."},
        Case{"DrillSetsOffOthers", "....... / H.V..B. / gg.....", {0, 1}, "..x.xxx / xxxxxxx / ..x.xxx"}));

// The partners themselves stay ".", which leaves gaps in the shapes. Two bombs reach three cells
// out from {0, 1}, cut by the edges to columns 0 to 3 and rows 0 to 4.
const std::array kCombinations{
    Case{"TwoDrills", "..... / ..HH. / ..... / gg...", {2, 2}, "..x.. / xx..x / ..x.. / ..x.."},
    Case{"DrillAndBomb",
         "....... / ....... / ...VB.. / ....... / .......",
         {3, 2},
         "..xxx.. / xxxxxxx / xxx..xx / xxxxxxx / ..xxx.."},
    Case{"TwoBombs",
         "...... / ...... / ...... / ...... / BB...g / .....g",
         {0, 1},
         "...... / xxxx.. / xxxx.. / xxxx.. / ..xx.. / xxxx.."},
    Case{"TwoBatteries", "........ / ........ / NN......", {0, 0}, "xxxxxxxx / xxxxxxxx / ..xxxxxx"},
};

class Combination : public PowerUpTest, public testing::WithParamInterface<Case> {};

TEST_P(Combination, CentersOnTheTappedCell) {
  Draw(GetParam().board);
  Tap(GetParam().tapped.x, GetParam().tapped.y);
  EXPECT_EQ(Reach(), GetParam().reach);
  EXPECT_EQ(Moves(), 19);
}

// The right-hand partner moves onto the tapped cell, so the same picture is expected as for a tap.
TEST_P(Combination, CentersOnTheCellSwappedInto) {
  Draw(GetParam().board, "swap");
  Swap(GetParam().tapped + Side::Right, GetParam().tapped);
  EXPECT_EQ(Reach(), GetParam().reach);
  EXPECT_EQ(Moves(), 19);
}

INSTANTIATE_TEST_SUITE_P(Content, Combination, testing::ValuesIn(kCombinations));

TEST_F(PowerUpTest, ABatteryAloneTakesOneWholeColorAndSparesWhatIsBesideIt) {
  Play("colors 2\ngrid\nr CR g BA r CR g");
  Tap(3, 0);
  const std::string left = Board();
  // Either colour may be picked; in both outcomes the crates beside the vanished chips keep their
  // layer.
  EXPECT_TRUE(left == "_ Crate:1 g _ _ Crate:1 g" || left == "r Crate:1 _ _ r Crate:1 _") << left;
  EXPECT_EQ(Counted(Status::destroy_tile_any), 2);
  EXPECT_EQ(Counted(Status::destroy_power_up), 1);
}

TEST_F(PowerUpTest, AColoredBatteryTakesItsOwnColorAndTheGrayKindOnlyPlainChips) {
  for (const auto& [code, left] : {std::pair("BCr", "_ g g _ _"), {"BGr", "_ g g _ ColorCrate"}}) {
    Play(fmt::format("grid\n{} g g r CCr", code));
    Tap(0, 0);
    EXPECT_EQ(Board(), left);
  }
}

TEST_F(PowerUpTest, ARocketCurvesInOnAMovingTargetAndHoldsTheBoardMeanwhile) {
  Draw("gg");
  Content::Register({{"Missile", [](Node& node) { node.Add<RocketEffect>().offsetDistace = {2, 3}; }}});
  Node& target = Node::Create("Target");
  target.SetPosition({6, 0});
  auto& flight = Content::Emit<RocketEffect>("Missile");
  // Stays empty unless the rocket lands, and value() then throws instead of comparing a made-up
  // position.
  std::optional<Vec2> arrival;
  flight.SetTarget(target);
  flight.onReach = [&] { arrival = flight.GetNode().Position(); };
  Wait(0.2);
  EXPECT_TRUE(ISlotContent::gravityLockers.Any());
  target.SetPosition({6, 4});
  Wait(2);
  EXPECT_LT(glm::distance(arrival.value(), target.Position()), 0.001f);
  EXPECT_FALSE(ISlotContent::gravityLockers.Any());
}

TEST_F(PowerUpTest, ABatterySwappedWithAChipTakesEverythingOfItsColor) {
  Draw("C.... / .g.r. / Nr.b.", "swap");
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Reach(), "x.... / ...x. / .x...");
}

TEST_F(PowerUpTest, ABatteryCopiesItsPartnerOntoEveryChipOfTheColor) {
  Draw("..r.. / ..... / r.g.. / Nh...", "swap");
  Swap({0, 0}, {1, 0});
  // The partner is a red horizontal drill, so the red chips at {2, 3} and {0, 1} each clear their
  // own row.
  EXPECT_EQ(Reach(), "xxxxx / ..... / xxxxx / .....");
}

TEST_F(PowerUpTest, ABatteryWithABombMakesBombsUnderTheTapRule) {
  // The only plain chip is at {4, 1}, so the one new bomb clears columns 3 to 5 in all three rows.
  Play("colors 1\ngrid\nIC IC IC IC IC IC\nIC IC IC IC r IC\nBA BO IC IC IC IC");
  Tap(1, 0);
  EXPECT_EQ(
      Board(),
      "IronCrate IronCrate IronCrate _ _ _ / IronCrate IronCrate IronCrate _ _ _ / _ _ IronCrate _ _ _");
}

TEST_F(PowerUpTest, AColoredDrillGoesOffInALineOfItsColor) {
  Draw("..r.. / hrg..", "swap");
  // The red chip drops between the drill's line and the edge, making drill, red, red: the drill
  // counts as the third of its colour.
  Swap({2, 1}, {2, 0});
  EXPECT_EQ(Reach(), "..... / xxxxx");
}

TEST_F(PowerUpTest, CrossingLinesTakeOneLayerFromEachCell) {
  // The rows and columns of this combination overlap in columns 0 to 2, yet crates there go from 3
  // to 2, like those in column 3.
  Play("grid\nCR3 CR3 CR3 CR3\nCR3 HR BO CR3\nCR3 CR3 CR3 CR3");
  Tap(1, 1);
  EXPECT_EQ(Board(),
            "Crate:2 Crate:2 Crate:2 Crate:2 / Crate:2 _ _ Crate:2 / Crate:2 Crate:2 Crate:2 Crate:2");
  EXPECT_EQ(Counted(Status::generate_keys), 6);
}

}  // namespace
}  // namespace tilenook
