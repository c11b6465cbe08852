/*
 * Plays levels that end in defeat, victory or a deliberate exit, and checks which window or scene
 * follows and what happens to gems, lives, boosters and the failure count. A test enters the level
 * through the fixture, leaves it by buttons or the back key, then proves that play goes on, that
 * the level restarts or that the hub is usable. The game state sits in shared singletons, so tests
 * that need a certain fail count write it after entering the level and before the moves run out.
 */
#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "board/scene/c_panel.h"
#include "board/scene/session_assistant.h"
#include "support/game/analytics_log.h"
#include "support/game/flow_test.h"
#include "ui/level/w_helper.h"
#include "ui/level/w_progress_lose_info.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class LeavingALevel : public FlowTest {
 protected:
  void Enter(int gems, int lives = 5) {
    // Doubled braces are how fmt writes literal ones; the two single pairs take gems and then
    // lives.
    record = fmt::format(
        R"({{"public": {{"b": 30}}, "private": {{"f": {}, "af": 1894096800000, "ag": {}}}}})", gems, lives);
    Play(kLostLevel);
  }

  // Proves that play continues by using it: once no head start booster is being added, it opens
  // the pause window and resumes. The level is therefore left unpaused, and the helper can be
  // called repeatedly. A failed ASSERT returns from this helper only, so the calling test still
  // runs on.
  void ExpectPlayGoesOn() {
    Do("until Wait");
    ASSERT_TRUE(driver->RunUntil([] { return !FieldAssistant::main->isAddingHeadStartBooster; }, 30));
    Settle();
    EXPECT_EQ(OpenWindows(), Paths{});
    EXPECT_FALSE(SessionAssistant::main->paused);
    EXPECT_TRUE(Do("tap pause")["tappable"].get<bool>());
    Wait(0.6);
    Press("resume");
  }

  // The hub counts as usable when its play button opens exactly one window. Pop-ups are dismissed
  // first because they would add to that count.
  void ExpectPlayableHub() {
    AwaitScene("DecorScene");
    DismissPopUps();
    Press("play");
    EXPECT_EQ(OpenWindows().size(), 1);
  }

  void AwaitRestart() {
    ASSERT_TRUE(driver->RunUntil([] { return SessionInfo::IsPlaying(); }, 30));
    AwaitScene("Match3Scene");
  }
};

TEST_F(LeavingALevel, FourPlayOnsCostMoreEachTimeAndAddFiveMoves) {
  Enter(130);
  const AnalyticsLog& log = AnalyticsLog::Attach();
  // Each value is the balance after a purchase: starting at 130, the prices are 12, 25, 35 and 50.
  // The button is pressed twice, yet one price is charged and the moves stand at 5, not 10.
  for (const int gemsLeft : {118, 93, 58, 8}) {
    RunOutOfMoves();
    PressTwice("Frame/play");
    EXPECT_EQ(Saved().privateData.totalGems, gemsLeft);
    EXPECT_EQ(Moves(), 5);
    ExpectPlayGoesOn();
  }
  EXPECT_GE(Scene::FindAll("BatteryBomb").size(), 2);
  EXPECT_EQ(std::ranges::count(log.names, "Buy Moves"), 4);

  // With 8 gems left the fifth purchase is refused, so the moves stay at 0 and giving up is still
  // possible.
  RunOutOfMoves();
  Press("Frame/play");
  EXPECT_EQ(Moves(), 0);

  // The bonuses that were on offer are neither chosen nor charged.
  PressTwice("giveup");
  ASSERT_EQ(OpenWindows(), Paths{"Game/WRetryLevel"});
  PressTwice("Frame/play");
  AwaitRestart();
  EXPECT_EQ(Moves(), 1);
  // Entering took the first of five lives and the restart took the second, while the whole defeat
  // counts as one failure.
  EXPECT_EQ(Saved().privateData.lives, 3);
  EXPECT_EQ(Saved().consecutiveFailCount, 1);
  EXPECT_THAT(Own().currentAmulet, ElementsAre(4, 4, 4, 4, 3, 3, 3));
}

TEST_F(LeavingALevel, TheBackKeyLeadsThroughTheBoosterOfferToTheHub) {
  Enter(0);
  // A count of 2 brings up the booster offer; without it, giving up leads straight to the retry
  // window.
  LevelData::Instance().currentLevelFailCount = 2;
  RunOutOfMoves();
  Back();
  EXPECT_EQ(OpenWindows(), Paths{"Game/WUseBoosterOffer"});
  Back();
  EXPECT_EQ(OpenWindows(), Paths{"Game/WRetryLevel"});
  Do("back");
  Do("back");
  ExpectPlayableHub();
  EXPECT_EQ(Own().lives, 4);
  EXPECT_EQ(Own().currentAmulet[6], 3);
}

TEST_F(LeavingALevel, AnAcceptedBoosterOfferIsChosenAndChargedOnce) {
  Enter(0);
  LevelData::Instance().currentLevelFailCount = 2;
  RunOutOfMoves();
  Press("giveup");
  PressTwice("ok");
  ASSERT_EQ(OpenWindows(), Paths{"Game/WRetryLevel"});

  // The restart has to wait for a panel.
  Do("tap Frame/play");
  // The raised counter holds the restart back for a second. It has to be lowered again before
  // AwaitRestart, whose wait is limited.
  ++CPanel::uiAnimation;
  Wait(1);
  --CPanel::uiAnimation;
  AwaitRestart();
  // Only the last booster count drops, from 3 to 2, although ok was pressed twice.
  EXPECT_THAT(Saved().privateData.currentAmulet, ElementsAre(4, 4, 4, 4, 3, 3, 2));
  EXPECT_EQ(Scene::FindAll("BatteryBomb").size(), 2);
  EXPECT_EQ(Own().lives, 3);
}

TEST_F(LeavingALevel, GivingUpTheLastLifeEndsAtTheRefill) {
  // Entry spends the only life, so giving up cannot lead to a retry.
  Enter(0, 1);
  RunOutOfMoves();
  PressTwice("giveup");
  AwaitScene("DecorScene");
  EXPECT_THAT(OpenWindows(), Contains("Decor/WMoreLives"));
  EXPECT_TRUE(Saved().privateData.oneShotFailed);
  EXPECT_FALSE(SessionInfo::Load());
  ExpectPlayableHub();
}

TEST_F(LeavingALevel, AWinGivesTheLifeBack) {
  record = R"({"public": {"b": 3}, "private": {"af": 1894096800000, "ag": 3}})";
  Play(kWonLevel);
  Tap(0, 0);
  ASSERT_TRUE(driver->RunUntil([] { return !SessionInfo::IsPlaying(); }, 120));
  Wait(2);
  // The life taken on entry comes back with the win, so the count is 3 again.
  EXPECT_EQ(Saved().privateData.lives, 3);
  Do("tap 640 600");
  Do("tap 640 600");
  ExpectPlayableHub();
}

TEST_F(LeavingALevel, ThePausePageLeadsBackIntoTheLevelOrOutWithNoFailure) {
  Enter(0);
  Back();
  Press("music");
  EXPECT_TRUE(Saved().muteMusic);
  Press("feedback");
  Press("up");
  EXPECT_THAT(Texts(), Contains("Thanks for your feedback!"));
  PressTwice("quit");
  ASSERT_EQ(OpenWindows(), Paths{"Game/WGiveUp"});
  Back();
  ExpectPlayGoesOn();

  Press("help");
  EXPECT_THAT(Texts(), Contains(testing::HasSubstr("CRATE")));
  PressTwice("close");
  ExpectPlayGoesOn();

  Press("pause");
  Press("quit");
  PressTwice("cancel");
  ExpectPlayGoesOn();

  Press("pause");
  Press("quit");
  PressTwice("confirm");
  ExpectPlayableHub();
  // Quitting forfeits the life taken on entry, 5 to 4, but leaves the failure count at 0.
  EXPECT_EQ(Saved().privateData.lives, 4);
  EXPECT_EQ(Saved().consecutiveFailCount, 0);
  EXPECT_TRUE(Saved().privateData.oneShotFailed);
}

TEST_F(LeavingALevel, AnAdGivesMovesTwiceALevelAndMoreAfterManyLosses) {
  options.ads = true;
  Enter(0);
  SaveManager::publicData().roomUnlocked[1] = true;  // who counts as a spender gets only one
  Core::Instance().organicPlayer = false;
  // One loss earns 2 moves; seven earn 5 moves and a bomb.
  for (const auto [losses, moves] : {std::pair{1, 2}, {7, 5}}) {
    SaveManager::playerData().consecutiveFailCount = losses;
    RunOutOfMoves();
    Press("giveup");
    PressTwice("watch");
    ExpectPlayGoesOn();
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(Scene::FindAll("BatteryBomb").size(), losses < 4 ? 0 : 1);
  }
  // Both ads of this level are used up, so the third defeat skips the offer.
  RunOutOfMoves();
  Press("giveup");
  EXPECT_EQ(OpenWindows(), Paths{"Game/WRetryLevel"});
}

TEST_F(LeavingALevel, TheBackKeyDeclinesTheAdOnlyWhileItsWindowIsOnTop) {
  options.ads = true;
  Enter(0);
  RunOutOfMoves();
  Back();
  std::string answers;
  const WHelperData offer{"hammer", "A hammer", [&] { answers += "yes "; }, [&] { answers += "no "; }};
  Windows().ShowWindow("Game/WHelper", offer);
  Wait(1);
  Back();
  Windows().ShowWindow("Game/WHelper", offer);
  Wait(1);
  Press("WHelper/Frame/watch");
  Wait(1);
  // The back key declined the first offer and the button accepted the second. The free moves
  // window underneath is still open, so the key reached only the top window.
  EXPECT_EQ(answers, "no yes ");
  EXPECT_EQ(OpenWindows(), Paths{"Game/WFreeMoves"});

  Back();
  EXPECT_EQ(OpenWindows(), Paths{"Game/WRetryLevel"});
  EXPECT_EQ(Saved().consecutiveFailCount, 1);
  PressTwice("quit");
  ExpectPlayableHub();
}

TEST_F(LeavingALevel, TheQuestNoticeShowsWhatIsAtStake) {
  Enter(0);
  WProgressLoseInfo& notice = *SessionAssistant::main->ProgressLoseWindow;
  // The first case names one field and leaves the others at their defaults; the second fills the
  // first three in order.
  const std::pair<QuestStakes, std::vector<std::string>> cases[] = {{{.zuvaruVuvodaStep = 8}, {"8", "7"}},
                                                                    {{2, 3, 8}, {"2 / 3"}}};
  for (const auto& [stakes, texts] : cases) {
    notice.stakes = stakes;
    SessionAssistant::main->ShowTournamentOnLoseInfo();
    Wait(1);
    EXPECT_THAT(Texts(), IsSupersetOf(texts));
    Press("continue");
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(OpenWindows(), Paths{});
  }
}

}  // namespace
}  // namespace tilenook
