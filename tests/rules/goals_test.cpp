/*
 * Checks that the goals, their counters and the level's display follow what happens on the board.
 * The goals' own numbers and the counters' numbers are read separately, because a counter waits
 * for the collected piece to fly in.
 */
#include <gmock/gmock.h>

#include "board/field/field_assistant.h"
#include "progression/status.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/target_panel.h"
#include "rules/hud/board_notices.h"
#include "rules/level_rule.h"
#include "rules/rules_test.h"
#include "support/sound_log.h"
#include "ui/kit/label.h"

namespace tilenook {
namespace {

using GoalsTest = RulesTest;

TEST_F(GoalsTest, CountersFollowWhatArrivesAndIgnoreTheRest) {
  // Asks for 2 of the first colour, 5 of the second and 2 bombs. Three r overshoot and stop at 0,
  // two g leave 3, and the b count for nothing.
  PlayRows("goal colors 2 5\ngoal bombs 2", "r r r g g b b - BO - c c");
  EXPECT_EQ(LevelRule::GetGoalLeft(), "2|5|2|");
  Tap(0, 0);
  Tap(3, 0);
  Tap(5, 0);
  EXPECT_EQ(LevelRule::GetGoalLeft(), "0|3|2|");

  // The goal knows at once; its counter only when the bomb has flown there.
  Do("cell 8 0");
  EXPECT_THAT(Goals(), testing::ElementsAre(0, 3, 1));
  EXPECT_EQ(LevelRule::GetGoalLeft(), "0|3|2|");
  Settle();
  EXPECT_EQ(LevelRule::GetGoalLeft(), "0|3|1|");

  // The snapshot is taken from the level in play and must restore what is left, not the original
  // amounts: 0 + 3 for the colours and 1 bomb.
  const std::string snapshot = Level().ToXml();
  EXPECT_THAT(snapshot, testing::HasSubstr(R"(count="0,3")"));
  const auto restored = SessionInfo::FromXml(snapshot);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->goals.at(0)->GetCurrentTargetLeft(), 3);
  EXPECT_EQ(restored->goals.at(1)->GetCurrentTargetLeft(), 1);
}

TEST_F(GoalsTest, ThePreviewShowsTheColoursThatADailyTaskPutsFirst) {
  StartReturning(R"({"public": {"b": 100}})");
  SaveManager::privateData().taskData.value().randomColorsTask = {Status::destroy_tile_cyan,
                                                                  Status::destroy_tile_blue};
  PlayRows("goal colors 4 5", "r r g g");
  const auto& preview = Node::Create("Preview").Add<TargetPanelPreview>(PreviewType::Target);
  std::vector<ItemColor> shown;
  for (const auto& counter : preview.counters) shown.push_back(counter.As<TargetCounterColor>()->GetColor());
  EXPECT_THAT(shown, testing::ElementsAre(ItemColor::Cyan, ItemColor::Blue));
  // The letters r and g stand for the first and second colour of the level, so the board must show
  // cyan and blue as well.
  EXPECT_THAT(shown, testing::ElementsAre(At(0, 0).GetColor(), At(2, 0).GetColor()));
}

TEST_F(GoalsTest, AnAdsBonusStarGrowsInWithItsExplanation) {
  PlayRows("moves 6", "r r r g g b b");
  const Node& star = *BoardNotices::main->uiBonusStar;
  EXPECT_FALSE(star.IsActive());
  BoardNotices::main->OnAudioAdRewardedEvent();
  // Half a second has to be enough for the star to reach full size.
  Wait(0.5);
  EXPECT_TRUE(star.IsActive());
  EXPECT_EQ(star.LocalScale(), Vec2(1, 1));
  EXPECT_THAT(Texts(), testing::Contains("You will earn another star by completing this level!"));
}

TEST_F(GoalsTest, TheDisplayFollowsMovesAndStars) {
  // The star marks are at 2, 3 and 50 points. Clearing three chips has to pass the second and stay
  // below the third, so two notches light up.
  PlayRows("moves 6\nstars 2 3 50", "r r r g g b b");
  // Listens from before the first tap, so the single warning sound is the count over both moves,
  // from 6 down to 4.
  const SoundLog sounds;
  const auto isLit = [](const std::string& notch) {
    return FieldAssistant::main->fieldPanel->Child("Score Dial/Stars/" + notch + "/Star")
        .Require<Graphic>()
        .IsEnabled();
  };
  Tap(0, 0);
  EXPECT_TRUE(isLit("Notch 1") && isLit("Notch 2") && !isLit("Notch 3"));
  EXPECT_EQ(LevelRule::GetGoalLeft(), "1|");
  Tap(3, 0);
  EXPECT_EQ(FieldAssistant::main->movesCounter->Require<Label>().GetText(), "4");
  EXPECT_EQ(sounds.CountOf("Sounds/SFX/moves_low"), 1);
}

}  // namespace
}  // namespace tilenook
