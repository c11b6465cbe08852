/*
 * Plays the two weekday quests, a ladder from Monday and a jar from Wednesday, through the hub and
 * the match scene. A test sets its options first, because EnterHub then starts the game from JSON
 * and loads the hub, while PlayFromHub and WinAndGoHome carry it into a level and back. Quest
 * state comes from the static calls of QuestManagerV2, its effect from the moves and power-ups of
 * a level, and its persistence from Saved().
 */
#include <fmt/format.h>

#include "board/kit/content.h"
#include "board/level/level_data.h"
#include "engine/storage/resources.h"
#include "events/quests/daruvez_idadidero.h"
#include "events/quests/quest_manager_v2.h"
#include "events/quests/quest_view.h"
#include "frame/settings.h"
#include "rules/level_rule.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Quests = QuestManagerV2;

constexpr QuestType kLadder = QuestType::ZuvaruVuvoda;
constexpr QuestType kJar = QuestType::DaruvezIdadidero;
const DateTime kMonday(2030, 1, 7, 10);
const DateTime kWednesday(2030, 1, 9, 10);

class QuestsTest : public EventTest {
 protected:
  QuestsTest() {
    options.clock = kMonday;
    options.fps = 30;
    // The 9 moves and a board without power-ups are the baseline, so a tenth move or a counted
    // power-up must come from a quest.
    options.level =
        Compile("moves 9\ngoal Crate all\ngrid\ng y p c g -\ny p c g y -\nb b g y p -\nr r CR c g -");
  }

  // Doubled braces are fmt's escape for literal ones. `privateData` is pasted in unquoted, so it
  // has to be a complete JSON object.
  void EnterHub(int levelsWon, std::string_view privateData = "{}") {
    StartReturning(fmt::format(R"({{"public": {{"b": {}}}, "private": {}}})", levelsWon, privateData));
    GoToHub();
  }
  void GoToHub() {
    LevelData::Instance().Init({.levelCount = 200});
    Do("hub");
    Wait(2);
  }
  void PlayFromHub() {
    SkipPopUps();
    Press("play");
    Press("Frame/play");
    AwaitScene("Match3Scene");
  }
  // Complete() ends the level without a move being played. The win screen has to be up before
  // "continue" can be pressed.
  void WinAndGoHome() {
    Level().rule->Complete();
    Do("until \"Win Screen/Info\"");
    Press("continue");
    AwaitScene("DecorScene");
  }
  // A slot may be active and hold no chip, hence the null test before the cast.
  static int PowerUpsOnBoard() {
    return static_cast<int>(std::ranges::count_if(
        Slot::allActive, [](const Ref<Slot>& slot) { return slot->chip && slot->chip->As<IBomb>(); }));
  }
};

class QuestsOnEachClock : public QuestsTest, public testing::WithParamInterface<std::string> {
 protected:
  QuestsOnEachClock() { timeSource = GetParam(); }
  // Quests need a time source: every expectation below that differs between the two runs hangs on
  // this.
  static bool Runs() { return GetParam() == "device"; }
};
INSTANTIATE_TEST_SUITE_P(Source, QuestsOnEachClock, testing::Values("device", "none"),
                         [](auto info) { return info.param; });

// The ten days begin on a Monday. With "none" no quest is ever current, so the level checks inside
// the loop are skipped and only the row of dashes is compared.
TEST_P(QuestsOnEachClock, EachRunsOnItsTwoDaysFromItsLevelOnAndStartsAfreshTheWeekAfter) {
  EnterHub(100, R"({"bg": 4, "bh": 2})");
  int& levelsWon = SaveManager::publicData().currentLevelPlayed;
  std::string days;
  for (int day = 0; day < 10; ++day) {
    Quests::UpdateSteps();
    const QuestSteps steps = Quests::CurrentSteps();
    // Two digits, the Monday quest's step and then the Wednesday quest's: "40" is step 4 and step
    // 0, not forty. The saved 4 shows on Monday and Tuesday, the saved 2 on Wednesday and
    // Thursday, and both are 0 a week later.
    days += Quests::CurrentQuestType() ? fmt::format("{}{} ", steps.monday, steps.wednesday) : "- ";
    if (const auto quest = Quests::CurrentQuestType()) {
      const int unlock = quest == kLadder ? 100 : 50;
      // For the ladder these are 89, 90, 99 and 100 levels won: it is available from 90 but active
      // only at 100. For the jar they are 39, 40, 49 and 50.
      for (const int levels : {unlock - 11, unlock - 10, unlock - 1, unlock}) {
        levelsWon = levels;
        EXPECT_EQ(Quests::IsQuestAvailable(*quest), levels >= unlock - 10) << levels;
        EXPECT_EQ(Quests::IsActive(*quest), levels == unlock) << levels;
      }
      // `levelsWon` refers to the live save, so it must go back to 100, where both quests are
      // unlocked, before the next day is examined.
      levelsWon = 100;
    }
    Do("skip 86400");
  }
  EXPECT_EQ(days, Runs() ? "40 40 02 02 - - - 00 00 00 " : "- - - - - - - - - - ");
}

TEST_P(QuestsOnEachClock, AWinClimbsTheLadderAndALossStepsDown) {
  EnterHub(100, R"({"bg": 3})");
  EXPECT_EQ(PopsUp("Decor/WZuvaruVuvoda"), Runs());
  PlayFromHub();
  EXPECT_EQ(PowerUpsOnBoard(), Runs() ? 2 : 0);
  WinAndGoHome();
  // Step 3 gives two power-ups, and the win lifts it to step 4, which adds a move: 10 instead of
  // 9.
  EXPECT_EQ(Saved().privateData.zuvaruVuvodaStep, Runs() ? 4 : 3);
  EXPECT_FALSE(PopsUp("Decor/WZuvaruVuvoda"));

  PlayFromHub();
  EXPECT_EQ(Moves(), Runs() ? 10 : 9);
  Level().rule->Fail();
  if (Runs()) {
    Do("until ProgressLoseInfo");
    Wait(1);
    // The loss screen shows both the step left and the step reached.
    EXPECT_THAT(Texts(), IsSupersetOf({"4", "3"}));
    Press("continue");
  }
  Do("until Lose");
  Wait(1);
  Back();
  Do("until Game/WRetryLevel");
  Wait(1);
  EXPECT_EQ(Quests::IsAnyViewOnScreen(), Runs());
  Press("Frame/play");  // while the ladder still moves
  Wait(3);
  AwaitScene("Match3Scene");
  // Back on step 3 the extra move is gone and the two power-ups return, even though the retry was
  // pressed during the animation.
  EXPECT_EQ(Saved().privateData.zuvaruVuvodaStep, 3);
  EXPECT_EQ(Moves(), 9);
  EXPECT_EQ(PowerUpsOnBoard(), Runs() ? 2 : 0);
}

// The pillow of the head start has a page of its own, so that the ladder's pages wait for the level's end.
TEST_F(QuestsTest, TheLaddersPagesAreDecodedOnlyOnceTheLevelIsLost) {
  EnterHub(100, R"({"bg": 3})");
  std::vector<TextureRef> pages;
  for (const char* sprite : {"wallpaper", "shelf"})
    pages.push_back(Resources::LoadSprite(fmt::format("AllScene/quest/cushions/{}", sprite))->texture);
  EXPECT_NE(pages[1], Resources::LoadSprite("AllScene/quest/cushions/pillow")->texture);
  PlayFromHub();
  Wait(1);
  // Starting the level must leave both pages undecoded; the loss two lines on is what triggers the
  // decoding.
  for (const TextureRef& page : pages) EXPECT_FALSE(page->IsDecodedAhead());
  Level().rule->Fail();
  Wait(2);
  for (const TextureRef& page : pages) EXPECT_TRUE(page->IsDecodedAhead());
}

TEST_F(QuestsTest, TheJarSurvivesARestartButNotAnAbandonedLevel) {
  options.clock = kWednesday;
  EarlierRun([&] {
    // One win short of the jar's 50, so the first win unlocks it and the second is the first to
    // count.
    EnterHub(49);
    PlayFromHub();
    WinAndGoHome();
    EXPECT_EQ(Quests::CurrentStep(kJar), 0);  // that win only unlocked it
    EXPECT_TRUE(PopsUp("Decor/WDaruvezidadidero"));
    PlayFromHub();
    WinAndGoHome();
  });
  options.clock = kWednesday.AddDays(1);
  // Thursday is the jar's second day, so step 1 is still there after the restart. Killing the run
  // inside the level leaves neither a win nor a loss behind, and the next start finds step 0.
  EarlierRun(
      [&] {
        Start();
        GoToHub();
        PlayFromHub();
        EXPECT_EQ(Quests::CurrentStep(kJar), 1);
        EXPECT_EQ(PowerUpsOnBoard(), 1);
      },
      Ending::Killed);
  Start();
  GoToHub();
  EXPECT_EQ(Saved().privateData.daruvezIdadideroStep, 0);

  SkipPopUps();
  DaruvezIdadidero::ShowCustomHeadStartBooster();
  Wait(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Play", "0 / 3"}));
  EXPECT_THAT(Texts(), testing::Not(Contains("Voruze Rivo")));
}

TEST_F(QuestsTest, AViewLeavesWithItsWindowAndNothingElse) {
  EnterHub(100);
  ASSERT_TRUE(PopsUp("Decor/WZuvaruVuvoda"));
  // A few seconds after 10:00 on Monday, the midnight that ends Tuesday is 1 day, 13 hours and 59
  // minutes away, and the text drops the minutes.
  EXPECT_THAT(Texts(), Contains("1d 13h"));
  // The two presses follow each other without a wait; together they may neither leave the view
  // behind nor bring up WConfirmation.
  Do("back");
  Do("back");
  Wait(1);
  EXPECT_FALSE(Quests::IsAnyViewOnScreen());
  EXPECT_FALSE(Windows().IsWindowCurrentlyActive("WConfirmation"));
  EXPECT_FALSE(Saved().privateData.firstTimeUnlockZuvaruVuvoda);

  SkipPopUps();
  // 95 lies between 90 and 100, so the quest is announced but locked. The text names level 101
  // because 100 levels must be won first.
  SaveManager::publicData().currentLevelPlayed = 95;
  Press("play");
  EXPECT_THAT(Texts(), Contains("Unlocks at level 101"));
  PressTwice("Frame/close");
  EXPECT_FALSE(Quests::IsAnyViewOnScreen());
  Press("play");
  EXPECT_TRUE(Quests::IsAnyViewOnScreen());
}

TEST_F(QuestsTest, NothingPopsUpWhileTheViewLeavesForALevel) {
  bool poppedUp = false;
  StartReturning(R"({"public": {"b": 100}, "private": {"es": false, "et": false, "ex": false}})");
  // The first action opens the play window, and the second would run once the pop-up queue moves
  // on. Leaving for the level must not count as that moment.
  DecorSceneController::popUpActionList = {[] { DecorSceneController::Find()->OnButtonClicked("play"); },
                                           [&] { poppedUp = true; }};
  Do("hub");
  ASSERT_TRUE(PopsUp("Decor/WHeadStartBooster"));
  Press("Frame/play");
  AwaitScene("Match3Scene");
  EXPECT_FALSE(poppedUp);
}

TEST_F(QuestsTest, CheatsForceAQuestOnOrOffAndStepsStayOnTheLadder) {
  // A Saturday, when neither quest has its days, so the ladder is reachable here only through the
  // cheat.
  options.clock = kMonday.AddDays(5);
  Configure(R"({"debug": "MF"})");
  EnterHub(100);
  SkipPopUps();
  Settings::cheatActivate = true;
  Press("play");
  // Each button is pressed twice to show that the step stops at 10 and at 0.
  for (const auto& [button, step] : {std::pair{"max", 10}, {"max", 10}, {"min", 0}, {"min", 0}}) {
    Press(button);
    EXPECT_EQ(Saved().privateData.zuvaruVuvodaStep, step);
  }

  Quests::activeView[kLadder]->OnButtonClick("seasonal");
  Wait(1.5);
  EXPECT_THAT(Texts(), Contains("10"));

  Settings::cheatActivate = false;
  // Two days on it is Monday again, and the ladder is active by date with the cheat off. The
  // forced value then wins over the date.
  Do("skip 172800");
  EXPECT_TRUE(Quests::IsActive(kLadder));
  Quests::ForceSetActivation(kLadder, false);
  EXPECT_FALSE(Quests::IsActive(kLadder));
}

}  // namespace
}  // namespace tilenook
