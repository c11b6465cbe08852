/*
 * Plays small levels through the level rule and checks its cycle of modes, its shuffles, wins and
 * losses. A test pokes in a grid, taps cells, then compares the printed board or the modes passed
 * through. Reactions and contents defined here record how the rule calls them. Grids list the top
 * row first, while cell coordinates count y from the bottom.
 */
#include "board/board_test.h"
#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "progression/game_status.h"

namespace tilenook::probes {
namespace {

using testing::ElementsAre;
using enum PlayingMode;

// Shared by the Noted reactions, in the order they ran; a test with several phases clears it in
// between.
std::vector<std::string> reacted;

// Asks for `repeats` further runs, and then reports `result`.
template <int priority, ReactionType type, ReactionResult result, int repeats = 0>
struct Noted : tilenook::Reaction {
  int GetPriority() const override { return priority; }
  ReactionType GetReactionType() const override { return type; }
  Routine React() override {
    reacted.push_back(name);
    // With `repeats` at 1, the first run compares 0 < 1 and asks for another, and the second
    // compares 1 < 1 and yields the result. The counter is never reset, so a kept instance repeats
    // once.
    co_yield runs++ < repeats ? ReactionResult::GravityAndRepeate : result;
    co_await WaitSeconds(0.1f);
  }

  int runs = 0;
};

class LevelRuleTest : public BoardTest {
 protected:
  // The modes from now until `last`.
  std::vector<PlayingMode> ModesUntil(PlayingMode last) {
    std::vector<PlayingMode> modes;
    const auto note = [&] {
      const PlayingMode mode = SessionInfo::Mode();
      // Polls that see the same mode add one entry, and the size check keeps a start in `last`
      // from ending the run, so Wait to Wait takes a whole cycle.
      if (modes.empty() || modes.back() != mode) modes.push_back(mode);
      return modes.size() > 1 && mode == last;
    };
    EXPECT_TRUE(driver->RunUntil(note, 20));
    return modes;
  }
};

TEST_F(LevelRuleTest, AMoveGoesRoundTheModesAndRequestsCountOnlyWhileWaiting) {
  Poke("moves 2\ngrid\nr g b");
  Do("cell 0 0");
  // Asked for outside Wait, the failure is dropped: the modes below reach Wait without YouLose.
  Level().rule->Fail();
  EXPECT_THAT(ModesUntil(PlayingMode::Wait),
              ElementsAre(Matching, PlayingMode::Reaction, Gravity, Matching, PlayingMode::Reaction, Shuffle,
                          TargetChecking, PlayingMode::Wait));
  Do("cell 1 0");
  EXPECT_EQ(ModesUntil(YouLose).end()[-2], TargetChecking);
  EXPECT_FALSE(Level().BurnMove());
  EXPECT_EQ(GameStatus::Instance().CurrentSessionStatus().at(Status::use_moves), 2);
}

TEST_F(LevelRuleTest, ReactionsOfWhatIsOnTheBoardRunInOrderAndMoveOnesOnlyAfterAMove) {
  using enum ReactionResult;
  tilenook::Reaction::Register<Noted<1, ReactionType::Move, Complete>>("BoxReaction");
  tilenook::Reaction::Register<Noted<1, ReactionType::Match, ReactionResult::Gravity>>("FlagReaction");
  tilenook::Reaction::Register<Noted<-5, ReactionType::Match, Complete, 1>>("PebbleReaction");
  // Lower priorities run first. No jar is on the board, so this one stays silent.
  tilenook::Reaction::Register<Noted<0, ReactionType::Match, Complete>>("JarReaction");
  Poke("grid\nXP XB3 r");
  Tap(2, 0);
  EXPECT_THAT(reacted, ElementsAre("PebbleReaction", "PebbleReaction", "BoxReaction", "FlagReaction"));

  reacted.clear();
  Level().rule->SetMode(Matching);
  Settle();
  EXPECT_THAT(reacted, ElementsAre()) << "No move was spent";

  Level().AddMoves(5);
  Level().rule->SetMode(Matching);
  Settle();
  EXPECT_THAT(reacted, ElementsAre("PebbleReaction", "FlagReaction"));
}

TEST_F(LevelRuleTest, LockersHoldTheBoardUntilTheyAreKilled) {
  Poke("grid\nr XB\ng XB");
  // While this chip lives, r hangs above the gap left by the tapped g. The other locker then holds
  // the mode at TargetChecking.
  ISlotContent::gravityLockers.Add(*At(1, 0).chip);
  ISlotContent::targetCollectionLockers.Add(*At(1, 1).chip);
  Do("cell 0 0");
  Wait(2);
  EXPECT_EQ(Board(), "r Box:1 / _ Box:1");
  At(1, 0).chip->Kill();
  Wait(3);
  EXPECT_EQ(Board(), "_ Box:1 / r _");
  EXPECT_EQ(SessionInfo::Mode(), TargetChecking);
  At(1, 1).chip->Kill();
  Do("until Wait 1");
}

TEST_F(LevelRuleTest, AShuffleMovesOnlyFreePlainChips) {
  Poke("grid\nr g+XL XP b");
  EXPECT_TRUE(Level().rule->Shuffle(false));
  Settle();
  // The covered g and the pebble keep their cells, so r and b can only trade places.
  EXPECT_EQ(Board(), "b g+Lid Pebble r");
  EXPECT_EQ(At(0, 0).chip->GetNode().LocalPosition(), Vec2());
}

TEST_F(LevelRuleTest, ABoardWithoutMovesIsLost) {
  Poke("grid\nr g b");
  Do("cell 0 0");
  PokeRule::hasMoves = false;
  EXPECT_EQ(ModesUntil(YouLose).end()[-2], Shuffle);
}

TEST_F(LevelRuleTest, ABoardWithoutMovesIsStillWonWhenItsGoalsAreMet) {
  Poke("grid\nr g b");
  Do("cell 0 0");
  PokeRule::hasMoves = false;
  FlagGoal::reached = true;
  EXPECT_THAT(ModesUntil(Bonus), testing::Not(testing::Contains(YouLose)));
}

TEST_F(LevelRuleTest, EachStarIsAnnouncedOnceHoweverManyAScoreBrings) {
  Poke("stars 10 20 30\ngrid\nr");
  std::vector<int> stars;
  const Object listener;
  Project::onReachedTheStar.Subscribe(listener, [&] { stars.push_back(Level().GetStarCount()); });
  // Totals run 9, 10, 11, 36, 37. Reaching 10 exactly earns the first star, and the 25 passes 20
  // and 30 together, which gives a single notice.
  for (const int points : {9, 1, 1, 25, 1}) Level().AddScorePoint(points);
  EXPECT_THAT(stars, ElementsAre(1, 3));
}

struct Clock : Pebble, IGameMoveDependable {
  Routine OnGameMovesChanged(int moves) override {
    told = moves;
    co_return;
  }

  int told = 0;
};

TEST_F(LevelRuleTest, AMoveNoticeTellsContentsWhatWillBeLeft) {
  Poke("grid\nr");
  Content::Register({Of<Clock>("Clock")});
  const ISlotContent* clock = FieldAssistant::Add(*Content::GetPrefab<Clock>(), &At(0, 0));
  Level().rule->StartRoutine(Level().rule->ChangeState());
  // Moves() still includes the move being started, while the notice has already named the count
  // after it.
  EXPECT_EQ(clock->As<Clock>()->told, Moves() - 1);
}

struct DiggingGoal : FlagGoal, IDeepLevelGoal {
  static inline int rows = 0;
  DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }
  int ChangeDeepIndex() const override { return rows; }
};

TEST_F(LevelRuleTest, ATallLevelPlaysOnlyTheRowsThatItsGoalPointsAt) {
  StartReturning();
  Content::Register({Of<DiggingGoal>("DiggingGoal")});
  std::string grid = "grid\n";
  for (int row = 0; row < 12; ++row) grid += "XB3\n";
  std::string file = ReplaceAll(Compile(WithProbes(grid)), "FlagGoal", "DiggingGoal");
  // The file keeps twelve rows but claims a height of four, so at first rows 8 to 11 are in play
  // and a hit on row 7 does nothing.
  file = ReplaceAll(ReplaceAll(file, R"(height="12")", R"(height="4")"), R"("false")", R"("True")");
  LevelData::Instance().levelOverride = file;
  Do("level");
  EXPECT_EQ(At(0, 8).Hit(HitReason::Unknown), 1);
  EXPECT_EQ(At(0, 7).Hit(HitReason::Unknown), 0);

  // More than the eight rows left below, so the view stops at row 0 and the second update finds
  // nothing to move.
  DiggingGoal::rows = -20;
  EXPECT_TRUE(Level().DeepIndexUpdate(false));
  EXPECT_FALSE(Level().DeepIndexUpdate(false));
  Wait(1);
  Tap(0, 0);
  EXPECT_EQ(At(0, 0).chip.As<Box>()->layer, 2);
  EXPECT_FLOAT_EQ(Scene::Find("DeepLevelEdges")->Child("Top").Position().y, 4 * Project::main->slot_offset);
}

}  // namespace
}  // namespace tilenook::probes
