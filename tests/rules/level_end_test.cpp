/*
 * Plays levels to their end and checks what is paid, saved and shown afterwards. A winning move
 * starts a bonus that turns the moves left into coins; a losing one offers to go on or give up.
 * Balances are read once play has begun and compared after the end. The board snapshot, the lives
 * and the music volume are followed too, since each changes when a level ends or resumes.
 */
#include <gmock/gmock.h>

#include "board/scene/session_assistant.h"
#include "board/session/project.h"
#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/storage/preferences.h"
#include "rules/level_rule.h"
#include "rules/rules_test.h"
#include "ui/lives/life_manager.h"

namespace tilenook {
namespace {

using testing::Contains;

class LevelEnd : public RulesTest {
 protected:
  void AwaitEnd() {
    ASSERT_TRUE(driver->RunUntil([] { return !SessionInfo::IsPlaying(); }, 60));
  }
  static bool HasSnapshot() { return Preferences::HasKey(SessionInfo::sessionSaveKey); }
  static double Money() { return SaveManager::privateData().totalCoins; }
};

// A board on which one move takes three chips of the first colour.
class UnderEachRule : public LevelEnd, public testing::WithParamInterface<std::string> {
 protected:
  // Both boards take three r in one move: by tapping the group, or by swapping the g at 2 with the
  // r at 3. The right half keeps another move possible, so a loss comes from running out of moves
  // and not from a board without matches.
  void PlayOneMove(const std::string& settings) {
    const bool taps = GetParam() == "tap";
    PlayRows("rule " + GetParam() + "\n" + settings, taps ? "r r r g - c c y c" : "r r g r - c c y c");
    ASSERT_TRUE(HasSnapshot());
    moneyBefore = Money();
    livesInPlay = LifeManager::Instance().CurrentLives();
    Do(taps ? "cell 0 0" : "swap 2 0 3 0");
  }

  double moneyBefore = 0;
  int livesInPlay = 0;
};
INSTANTIATE_TEST_SUITE_P(, UnderEachRule, testing::Values("tap", "swap"),
                         [](auto& run) { return run.param; });

TEST_P(UnderEachRule, AWinWithSevenMovesLeftPaysAndLeadsHome) {
  const int wonInThisRun = DecorSceneController::LEVEL_COMPLETED_THIS_SESSION;
  PlayOneMove("moves 8\ngoal colors 3");
  Do("until Bonus");
  EXPECT_EQ(Audio::MusicShare(), 0.25f);
  AwaitEnd();
  EXPECT_EQ(Audio::MusicShare(), 1);
  const PlayerData saved = Saved();
  // 50 coins for the win and one for each of the 7 moves left. The life comes back on top of the
  // count read during play, whereas a loss leaves that count as it is.
  EXPECT_EQ(saved.privateData.totalCoins, moneyBefore + 57);
  EXPECT_EQ(saved.privateData.lives, livesInPlay + 1);
  EXPECT_EQ(saved.privateData.totalStars, 1);
  EXPECT_EQ(saved.publicData.currentLevelPlayed, 1);
  EXPECT_EQ(DecorSceneController::LEVEL_COMPLETED_THIS_SESSION, wonInThisRun + 1);
  EXPECT_FALSE(HasSnapshot());

  Wait(2);
  EXPECT_THAT(Texts(), Contains(testing::EndsWith(" 57")));
  Do("tap continue");
  Do("until DecorScene");
}

TEST_P(UnderEachRule, TheLastMoveLosesUnlessItMeetsTheGoals) {
  // The move takes three chips, one short of the goal. The second game asks for exactly three, so
  // the same last move wins and pays 50 with nothing for moves.
  PlayOneMove("moves 1\ngoal colors 4");
  int failures = 0;
  Project::onLevelFailed.Subscribe(Level(), [&] { ++failures; });
  Do("until giveup");
  Wait(1);
  Do("tap giveup");
  Do("until Game/WRetryLevel");
  Wait(1);
  Do("back");
  Do("until DecorScene");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Money(), moneyBefore);
  EXPECT_EQ(LifeManager::Instance().CurrentLives(), livesInPlay);
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 0);
  EXPECT_FALSE(HasSnapshot());

  PlayOneMove("moves 1\ngoal colors 3");
  AwaitEnd();
  EXPECT_EQ(Money(), moneyBefore + 50);
}

TEST_F(LevelEnd, MovesInHandDoNotRepeatTheLossOfABoardWithoutMatches) {
  // Taking the pair leaves g and b, which can't be matched, while moves remain. Giving up must end
  // the level instead of finding the same loss again.
  PlayRows("", "r r g b");
  Tap(0, 0);
  Do("until giveup");
  Wait(1);
  Do("tap giveup");
  AwaitEnd();
}

TEST_F(LevelEnd, AddedMovesResumePlay) {
  PlayRows("moves 1", "r r g g b b");
  Tap(0, 0);
  Do("until giveup");
  EXPECT_EQ(Audio::MusicShare(), 0.25f);
  // The moves have to be there before play continues. From 0 they go to 5, and the next tap leaves
  // 4.
  Level().AddMoves(5);
  SessionAssistant::main->Continue();
  Wait(1);
  EXPECT_EQ(Audio::MusicShare(), 1);
  Tap(2, 0);
  EXPECT_EQ(Moves(), 4);
  EXPECT_TRUE(HasSnapshot());
}

TEST_F(LevelEnd, TheBonusSpendsEveryMoveAndWaitsForNoPowerUpThatCannotGoOff) {
  // The top row has a chip that is a dud and a bomb under a lid. If the bonus waited for them to
  // go off, the level would not end within the limit.
  PlayRows("moves 13\ngoal colors 2\nspawn 0 1 2 3", "r r g b DUD BO+LID / y p c y p c / c y p c y p");
  Do("cell 0 2");
  AwaitEnd();
  EXPECT_EQ(Moves(), 0);
}

TEST_F(LevelEnd, TheBonusEndsSoonWhateverTheMovesLeftAndPaysForThemAll) {
  PlayRows("moves 999\ngoal colors 2\nspawn 0 1 2 3", "r r g b / y p c y / c y p c / p c y p");
  const double before = Money();
  Do("cell 0 3");
  Do("until skip");
  const double start = Time::Now();
  AwaitEnd();
  EXPECT_LT(Time::Now() - start, 15);
  EXPECT_EQ(Moves(), 0);
  // One move is used, so 998 are paid beside the 50 for the win, although the bonus is over in
  // less than 15 seconds.
  EXPECT_EQ(Money(), before + 50 + 998);
}

TEST_F(LevelEnd, SkippingTheBonusPaysTheSame) {
  PlayRows("moves 31\ngoal colors 2\nspawn 0 1 2 3", "r r g b / y p c y / c y p c");
  const double before = Money();
  Do("cell 0 2");
  Do("until skip");
  Do("tap skip");
  AwaitEnd();
  // Skipping leaves moves unspent on the board, yet all 30 are paid: 50 + 30 = 80.
  EXPECT_GT(Moves(), 0);
  EXPECT_EQ(Money(), before + 80);
}

TEST_F(LevelEnd, AChallengePaysGemsAndHasNoBonus) {
  // After 1000 levels the next one is a challenge. It pays 2 gems in place of coins, raises its
  // own level count and leaves the ordinary one at 1000. The moves stay where the winning tap left
  // them, since no bonus spends them.
  record = R"({"public": {"b": 1000}})";
  PlayRows("goal colors 2", "r r g g");
  const PlayerData before = SaveManager::playerData();
  const int moves = Moves();
  Do("cell 0 0");
  AwaitEnd();
  const PlayerData saved = Saved();
  EXPECT_EQ(Moves(), moves - 1);
  EXPECT_EQ(saved.privateData.totalGems, before.privateData.totalGems + 2);
  EXPECT_EQ(saved.privateData.totalCoins, before.privateData.totalCoins);
  EXPECT_EQ(saved.privateData.currentChallengingLevel, 1);
  EXPECT_EQ(saved.publicData.currentLevelPlayed, 1000);
}

TEST_F(LevelEnd, FromLevelTwentyOneAnAdDoublesTheMoney) {
  options.ads = true;
  record = R"({"public": {"b": 20}})";
  PlayRows("moves 4\ngoal colors 2", "r r g g");
  const double before = Money();
  Do("cell 0 0");
  AwaitEnd();
  Do("tap ads_coin");
  Wait(10);
  // 50 for the win and 3 for the moves left make 53, which the ad pays a second time.
  EXPECT_EQ(Saved().privateData.totalCoins, before + 2 * 53);
  Do("tap decor");
  Do("until DecorScene");
}

}  // namespace
}  // namespace tilenook
