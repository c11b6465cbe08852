/*
 * Checks how points become stars and how the profile's saved values reach the screen. The score
 * tests play or start a level first, because the star thresholds come from its settings; the
 * widgets are then built by hand on bare nodes and read back.
 */
#include "engine/storage/resources.h"
#include "engine/widgets/image.h"
#include "rules/hud/item_counter.h"
#include "rules/level_rule.h"
#include "rules/rules_test.h"
#include "rules/score/score_stars.h"
#include "services/profile/user.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

using Score = RulesTest;

TEST_F(Score, AStarsGoalCountsDownAndIsWonAtTheThirdStar) {
  PlayRows("goal stars\nstars 2 4 6", "r r g g b b y y");
  // A removed chip scores one point, so each pair adds 2 and lands exactly on the next threshold:
  // 2, 4, then 6 for the third star.
  for (const auto& [column, left] : {std::pair(0, "2|"), {2, "1|"}}) {
    Tap(column, 0);
    EXPECT_EQ(LevelRule::GetGoalLeft(), left);
  }
  Do("cell 4 0");
  Do("until Bonus");
}

TEST_F(Score, TheProfilesBestMeetsAThresholdForOnePictureButMustPassItForTheOther) {
  PlayRows("stars 10 20 30", "r r");
  const int level = Level().Level();
  CurrentUser::main = std::make_unique<CurrentUser>();
  CurrentUser::main->sessions[level].bestScore = 20;
  EXPECT_THAT(Level().SessionEventKeys(), testing::Contains("Best Score:20"));

  const auto isShown = [](StarType star) {
    const Node& node = Node::Create("Star", [star](Node& made) {
      made.Add<Image>(Color());
      made.Add<StarImageActivator>(star).fromCurrentScore = false;
    });
    return node.Require<Image>().IsEnabled();
  };
  // A best score of 20 meets the second threshold of 20, so this star shows. ScoreStarFromMemory
  // below needs more than 20 for its second star and stays at the one-star picture.
  EXPECT_TRUE(isShown(StarType::Second));
  EXPECT_FALSE(isShown(StarType::Third));

  const SpriteRef oneStar = Resources::LoadSprite("M3/hud/big_star");
  const Node& memory = Node::Create("Stars", [&](Node& made) {
    made.Add<Image>(Color());
    auto& stars = made.Add<ScoreStarFromMemory>();
    stars.pictures[0] = oneStar;
    stars.level = level;
  });
  EXPECT_EQ(memory.Require<Image>().sprite, oneStar);
}

TEST_F(Score, AnItemCounterFollowsTheProfileWhenTold) {
  StartReturning();
  CurrentUser::main = nullptr;
  Label& label = Kit::AddLabel(Node::Create("Holder"), "Count", {.size = {100, 50}}, Style::kNumber);
  label.GetNode().Add<ItemCounter>(ItemID::life);
  EXPECT_EQ(label.GetText(), "0");

  CurrentUser::main = std::make_unique<CurrentUser>();
  (*CurrentUser::main)[ItemID::life] = 4;
  // The counter reads the profile again here; with no profile it showed 0.
  ItemCounter::RefreshAll();
  EXPECT_EQ(label.GetText(), "4");
}

}  // namespace
}  // namespace tilenook
