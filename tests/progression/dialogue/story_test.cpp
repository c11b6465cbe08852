// Plays the shipped story by real taps, as a player who does what the screen says.

#include <set>

#include "board/level/level_data.h"
#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/room_download.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/dialogue/object_path.h"
#include "support/game/game_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

struct Setting {
  const char* name;
  int width;
  int height;
  bool tutorials;
};

// GoogleTest finds this by its name and, through PrintToStringParamName, builds the names of the
// tests from it. Setting names must therefore differ and hold only letters, digits or underscores.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

// Compares whole strings, so "game_level:= 1" does not match an event for level 10.
bool Requires(const DialogueEventDataRow& event, const std::string& requirement) {
  return std::count(event.requirement.begin(), event.requirement.end(), requirement) > 0;
}

class StoryTest : public GameTest {
 protected:
  StoryTest() { options.fps = 30; }

  void WaitFor(const std::function<bool()>& condition, const std::string& what) {
    // Throws because a failed ASSERT would leave only this helper, and the test would go on
    // tapping in a game that is not where it should be.
    if (!driver->RunUntil(condition, 30)) throw std::runtime_error("Waited in vain for " + what);
  }

  void WaitForDialogue(DialogueID id) {
    WaitFor([id] { return Dialogues().IsDialogueShowing(id); },
            fmt::format("dialogue {}", static_cast<int>(id)));
  }

  // Until no dialogue plays, or the line with that counter is reached.
  void FollowDialogue(int stopAt = -2) {
    // The limit turns a dialogue that never ends into a failure with its id.
    for (int turn = 0; turn < 100; ++turn) {
      // Waits before looking, so that an event just triggered, or chained to the last one, has
      // time to appear before its absence is taken for the end.
      Wait(1.2);
      if (!Dialogues().IsShowing() || Dialogues().CurrentDialogueCounter() == stopAt) return;
      const int id = Dialogues().CurrentDialogueId();
      // dialogueStart counts from 1 and the table from 0. With a start of 5 and a counter of 2 the
      // line is at 6.
      const int position =
          DialogueEventData::Instance().At(id)->dialogueStart - 1 + Dialogues().CurrentDialogueCounter();
      const DialogueRowRef line = DialogueData::Instance().At(position);
      SCOPED_TRACE(line->textKey);
      // Noted while it is on screen, so that ExpectOver() can tell an event that played from one
      // merely marked as shown.
      played.insert(id);
      for (Text* text : Dialogues().GetNode().GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows());
      if (Scene::Find("Tutorial Card")) ExpectTargetsInView(*line);
      driver->Tap(Driver::PixelOf(WhereToTap(*line)));
    }
    throw std::runtime_error(fmt::format("Dialogue {} does not end", Dialogues().CurrentDialogueId()));
  }

  static void ExpectTargetsInView(const DialogueDataRow& line) {
    const Rect view = Camera::Main().View();
    const Rect card = ObjectPath::BoundsOf(*Scene::Find("Tutorial Card"));
    for (const std::vector<std::string>& paths : {line.arrow, line.highlight}) {
      for (const std::string& path : paths) {
        // A path that finds nothing would otherwise pass unnoticed, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(ObjectPath::Resolve(path).empty()) << path;
        for (Node* target : ObjectPath::Resolve(path)) {
          EXPECT_TRUE(view.Contains(target->Position())) << path;
          EXPECT_FALSE(card.Overlaps(ObjectPath::BoundsOf(*target))) << path;
        }
      }
    }
    for (Node* arrow : ObjectPath::Resolve("Arrow/Picture")) EXPECT_TRUE(view.Contains(arrow->Position()));
  }

  // Without a forced target a tap in the middle of the view goes on. Otherwise the arrow's target
  // comes before the forced one, as the arrow is what a player follows, and of several nodes the
  // middle one is taken: index 2 of 5.
  static Vec2 WhereToTap(const DialogueDataRow& line) {
    if (line.forceClickObject.empty()) return Camera::Main().View().Center();
    const auto targets = ObjectPath::Resolve(line.arrow.empty() ? line.forceClickObject[0] : line.arrow[0]);
    return targets.empty() ? Vec2{} : ObjectPath::BoundsOf(*targets[targets.size() / 2]).Center();
  }

  void EnterScene(SceneID scene) {
    // A change of scene may still be under way from the step before, and has to end before another
    // is asked for.
    WaitFor([] { return !Core::Instance().isLoadingScene; }, "the last scene change");
    Core::Instance().LoadScene(scene);
    WaitFor([] { return !Core::Instance().isLoadingScene; }, "the scene");
  }

  std::set<int> played;
};

class OpeningTest : public StoryTest {
 protected:
  void EnterFromTitle() {
    Do("tap play");
    // The name is asked for only once, so a run that finds one in the save goes straight on to the
    // room.
    if (SaveManager::publicData().playerName.empty()) {
      Do("until Title/WChangeName");
      Do("type Robin");
      Do("tap ok");
    }
    Do("until DecorScene");
  }

  void PlayOpening(int stopAt = -2) {
    Start();
    EnterFromTitle();
    WaitForDialogue(DialogueID::Game_Opening);
    FollowDialogue(stopAt);
  }
};

// The first run goes from the title through the opening, a won level and the first purchase. The
// second starts from its save and must find all of it done, with no dialogue repeated.
TEST_F(OpeningTest, ANewPlayerWinsALevelBuysTheSofaAndFindsItThereNextTime) {
  EarlierRun([this] {
    PlayOpening();
    Do("until Decor/WHeadStartBooster");
    Do("tap play");
    WaitForDialogue(DialogueID::Game_Tutorial);
    FollowDialogue();
    ASSERT_TRUE(Do("autoplay")["won"]);
    // Leads from the won level to the next dialogue, in at most 30 taps. While the button to the
    // room cannot be tapped, a tap on a fixed place moves the end of the level along; driver->Run
    // reports that in "ok", and the loop carries on.
    for (int tap = 0; tap < 30 && !Dialogues().IsShowing(); ++tap) {
      if (Scene::CurrentName() == "Match3Scene" && !driver->Run("tap decor")["ok"]) Do("tap 640 100");
      Wait(1);
    }
    WaitForDialogue(DialogueID::Decor_Tutorial_1);
    FollowDialogue();
  });

  Start();
  EnterFromTitle();
  // Long enough for a dialogue that was wrongly still due to show up.
  Wait(5);
  EXPECT_FALSE(Dialogues().IsShowing());
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 1);
  EXPECT_EQ(Decor().GetVariantInUse(0), 1);
  EXPECT_GT(SaveManager::privateData().totalCoins, 0);
  EXPECT_LT(SaveManager::privateData().totalCoins, 70);
  EXPECT_TRUE(Core::Instance().AlreadyCompleteOnboarding());
  EXPECT_TRUE(Scene::Find("Coffee_Table Marker"));
}

// Each of the twelve runs stops one line later than the last, by turns quitting and being killed.
// Each waits for the opening again, so one that was broken off must not count as shown. Only the
// final run plays it to the end.
TEST_F(OpeningTest, QuittingAtAnyLineLeavesAGameThatGoesOn) {
  constexpr int kLines = 12;
  for (int line = 0; line < kLines; ++line) {
    EarlierRun(
        [&] {
          PlayOpening(line);
          EXPECT_EQ(Dialogues().CurrentDialogueCounter(), line);
        },
        line % 2 ? Ending::Killed : Ending::Quit);
  }
  PlayOpening();
  EXPECT_TRUE(Saved().privateData.dialogueShowed[0]);
  Do("until Decor/WHeadStartBooster");
}

// Plays the shipped events in each setting. The tests set up what an event requires, follow what
// appears, and then compare the events marked as shown with those that really played.
class EveryEventTest : public StoryTest, public testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    options.width = GetParam().width;
    options.height = GetParam().height;
    Start(R"({"public": {"a": "Robin"}})");
    SaveManager::playerData().skipTutorial = !GetParam().tutorials;
  }

  // With tutorials off, a tutorial counts as shown without playing.
  void ExpectOver(const DialogueEventDataRow& event) {
    EXPECT_TRUE(Dialogues().IsDialogueShown(event.id)) << event.events;
    // An equality, so it also fails when a tutorial plays although tutorials are off.
    EXPECT_EQ(played.contains(event.id), GetParam().tutorials || !event.skippable) << event.events;
  }

  // Follows the dialogues and closes the windows until the hub takes taps.
  void SettleHub() {
    // Ends after three calm rounds in a row. A busy round sets the count to 0 and the loop makes
    // it 1, so two calm rounds must follow it.
    for (int quiet = 0; quiet < 3; ++quiet) {
      if (Dialogues().IsShowing() || Windows().CurrentActiveWindow() || Core::Instance().BlockInput())
        quiet = 0;
      // A window is left alone while input is blocked, and closed in a later round.
      if (!Core::Instance().BlockInput() && Windows().CurrentActiveWindow()) {
        Windows().CloseAllWindow();
        DecorSceneController::Find()->TweenInAllUI();
      }
      FollowDialogue();
    }
  }

  void FurnishRoom(int room) {
    while (!Decor().IsAllDecorCategoryBought(room)) {
      // Finds the first piece that is neither owned nor locked. The search has no end of its own:
      // it relies on an unfinished room always having such a piece.
      int category = 0;
      while (Decor().IsOwned(room, category) || !Decor().IsCategoryUnlocked(room, category)) ++category;
      Do("tap " + DecorData::Instance().FindUnlockRow(room, category)->category + " Marker");
      Wait(1);
      Do("tap confirm");
      SettleHub();
      // Leaves the loop when a purchase did not work, which would otherwise be tried again without
      // end.
      ASSERT_TRUE(Decor().IsOwned(room, category));
    }
  }
};

TEST_P(EveryEventTest, OfTheRoomsIsReachedAndEnds) {
  EnterScene(SceneID::DecorScene);
  SettleHub();
  // Set by hand so that money does not hold up furnishing four rooms in a row.
  SaveManager::privateData().totalCoins = 20000;
  SaveManager::privateData().starBoxProgress = 3;
  SaveManager::publicData().currentLevelPlayed = 3;
  for (int room = 0; room < 4; ++room) {
    if (room == 3) {
      // This room has to be downloaded before its scene can be entered.
      RoomDownload::Of(room).DownloadExtensionAsset();
      WaitFor([] { return IsDecorDownloaded(3); }, "the last room");
    }
    SaveManager::publicData().currentRoom = room;
    SaveManager::publicData().roomUnlocked.at(room) = true;
    EnterScene(SceneID::DecorScene);
    SettleHub();
    FurnishRoom(room);
  }
  for (const auto& event : DialogueEventData::Instance().AllRows()) {
    if (Requires(*event, "currentscene:DecorScene")) ExpectOver(*event);
  }
}

TEST_P(EveryEventTest, OfTheLevelsIsReachedAndEnds) {
  for (int level = 0; level < LevelData::Instance().CurrentLevelCount(); ++level) {
    for (const auto& event : DialogueEventData::Instance().AllRows()) {
      if (!Requires(*event, fmt::format("game_level:= {}", level))) continue;
      // Set before the scene is entered, so that the level that loads is the one the event
      // requires.
      SaveManager::publicData().currentLevelPlayed = level;
      EnterScene(SceneID::Match3Scene);
      Do("until Wait");
      FollowDialogue();
      ExpectOver(*event);
      Do("until Wait");
    }
  }
}

TEST_P(EveryEventTest, OfTheWindowsIsReachedAndEnds) {
  Do("hub");
  SaveManager::publicData().currentLevelPlayed = 27;
  for (const int id : {30, 31, 32, 33}) {
    // Cleared for one event at a time, because 30, 31 and 32 all belong to the same window and the
    // check needs a fresh mark.
    SaveManager::privateData().dialogueShowed[id] = false;
    Windows().ShowWindow(id == 33 ? "Decor/WDailyBonus" : "Decor/WHeadStartBooster");
    FollowDialogue();
    ExpectOver(*DialogueEventData::Instance().At(id));
    Windows().CloseAllWindow();
  }
}

// Covers screens of 4:3 and 7:3 with tutorials, where cards and targets are most likely to
// collide, and 16:9 without.
INSTANTIATE_TEST_SUITE_P(, EveryEventTest,
                         testing::Values(Setting{"Narrow", 1024, 768, true}, Setting{"Wide", 1680, 720, true},
                                         Setting{"TutorialsOff", 1280, 720, false}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tilenook
