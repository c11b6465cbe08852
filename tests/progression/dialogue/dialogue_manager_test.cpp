/*
 * Fills the dialogue tables with small made-up events and plays them through the real dialogue
 * player, by taps, raised triggers and waiting. SetUp() empties the shipped tables, AddEvent()
 * adds lines and an event that points at them, and Play() starts the first event that is due.
 * Actions that the lines send out are gathered in a list, while the two extra buttons show what
 * can be tapped and raise triggers of their own. Events have to be added before Play(), and their
 * order decides their ids, which count from 0.
 */
#include "progression/dialogue/dialogue_manager.h"

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"
#include "progression/dialogue/object_path.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Time for a finished event to close. Only after it do the tests look at the save, at the next
// event or at the buttons being free again.
constexpr double kClosingSeconds = 0.8;

DialogueDataRow Talk(std::string speaker, std::string text) {
  return {.mode = "Dialog", .char1 = speaker, .charName = speaker, .text = std::move(text)};
}

// Plays made-up events over the title scene, which has two more buttons, "red" and "blue".
class DialogueManagerTest : public GameTest {
 protected:
  void SetUp() override {
    StartReturning();
    DialogueData::Instance() = {};
    DialogueEventData::Instance() = {};
    // Makes room for ids 0 to 9, all not yet shown, whatever the save of the returning player
    // says.
    SaveManager::privateData().dialogueShowed.assign(10, false);
    DialogueChannels::DialogueActionEvent.Subscribe(Forever(),
                                                    [this](const std::string& a) { heard.push_back(a); });
    canvas = Node::Create("Buttons", [](Node& node) { node.Add<ScreenCanvas>("UI", 50); });
    AddButton("red", {-600, 100});
    AddButton("blue", {700, -200});
  }

  void AddButton(const std::string& name, Vec2 at) {
    // A tap on "red" raises "red_tapped", so a line can name that as its trigger and be answered
    // by a real tap.
    Kit::AddButton(*canvas, name, {at, Kit::kButtonSize}, Tone::Red, {}, [name] { Raise(name + "_tapped"); });
  }

  static void AddEvent(const std::vector<DialogueDataRow>& lines, std::vector<std::string> requirement = {}) {
    auto& table = DialogueData::Instance().Rows;
    auto& events = DialogueEventData::Instance().Rows;
    // Events name their lines by numbers that count from 1, both ends included. In an empty table
    // an event of two lines gets 1 to 2, and a following event of one line gets 3 to 3.
    const int start = static_cast<int>(table.size()) + 1;
    for (const DialogueDataRow& line : lines) table.push_back(std::make_shared<DialogueDataRow>(line));
    events.push_back(std::make_shared<DialogueEventDataRow>(
        static_cast<int>(events.size()), std::move(requirement), start, static_cast<int>(table.size())));
  }

  static void Raise(const std::string& happening) { DialogueChannels::DialogueEvent.Raise(happening); }
  // Follows the pointer that Find() returns, so the named node has to exist.
  static bool IsTappable(std::string_view name) { return Pointer::IsTappable(*Scene::Find(name)); }

  void Play() {
    ASSERT_TRUE(Dialogues().CheckForAvailableTutorial());
    Wait(0.6);
  }

  void TapOn() {
    // Goes to a fixed place on the screen and not to a named node, so it reaches whatever takes
    // the tap there.
    Do("tap 640 200");
    Wait(0.1);
  }

  Ref<Node> canvas;
  std::vector<std::string> heard;
};

TEST_F(DialogueManagerTest, AConversationIsTappedThroughSavedAndFollowedByTheNextEventDue) {
  // The tag in the name has to come out as typed, once for each of the two placeholders in the
  // line.
  SaveManager::publicData().playerName = "<color=red>Al";
  DialogueDataRow first = Talk("reraz", "Hello, [PLAYER] (player_name)");
  first.showAction = "shown";
  first.hideAction = "left";
  AddEvent({first, Talk("maribel", "Second")});
  // This requirement is not met by itself, so the chain must pass from event 0 over this one to
  // event 2.
  AddEvent({Talk("ben", "Never")}, {"CHECK_FROM_CODE"});
  AddEvent({Talk("ben", "Chained")}, {"dialogue_shown:0"});
  int starts = 0;
  int ends = 0;
  Dialogues().OnDialogueStart = [&] { ++starts; };
  Dialogues().OnDialogueEnd = [&] { ++ends; };

  Play();
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(Texts(), Contains("Hello, <color=red>Al <color=red>Al"));
  // While an event plays, asking again must not start another.
  EXPECT_FALSE(Dialogues().CheckForAvailableTutorial());
  EXPECT_FALSE(IsTappable("red"));
  EXPECT_FALSE(Scene::Find("skip"));
  // Changed in memory only, so finding 77 in the save below proves that the end of the event wrote
  // it.
  SaveManager::privateData().totalGems = 77;
  TapOn();
  EXPECT_THAT(heard, ElementsAre("shown", "left"));
  TapOn();
  // The last line has been tapped away, but the event still counts as playing while it closes.
  EXPECT_EQ(Do("state")["dialogue"], 0);

  Wait(kClosingSeconds);
  EXPECT_TRUE(Saved().privateData.dialogueShowed[0]);
  EXPECT_EQ(Saved().privateData.totalGems, 77);
  EXPECT_THAT(Texts(), Contains("Chained"));
  // Two starts and one end: the chained event began without being asked for.
  EXPECT_EQ(std::pair(starts, ends), std::pair(2, 1));
  TapOn();
  Wait(kClosingSeconds);
  EXPECT_FALSE(Dialogues().IsShowing());
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(IsTappable("red"));

  // Asked for by its id, the event plays although the search for a due one passed it by.
  Dialogues().ShowDialogueIfMetRequirement(1);
  EXPECT_THAT(Texts(), Contains("Never"));
}

// When deb arrives, reraz on the left spoke last, so ben on the right gives way. Then rudu arrives
// after deb has spoken on the right, so reraz on the left goes.
TEST_F(DialogueManagerTest, ANewcomerReplacesWhoeverDidNotSpeakLastAndTheSilentOneIsGrey) {
  const std::vector<std::array<std::string, 3>> turns = {
      // The speaker, and then who stands on the left and on the right.
      {"reraz", "reraz", ""},  {"ben", "reraz", "ben"}, {"reraz", "reraz", "ben"},
      {"deb", "reraz", "deb"}, {"rudu", "rudu", "deb"},
  };
  std::vector<DialogueDataRow> lines;
  for (const auto& turn : turns) lines.push_back(Talk(turn[0], "..."));
  AddEvent(lines);
  Play();
  for (const auto& [speaker, left, right] : turns) {
    for (const auto& [name, expected] : {std::pair{"Left Character", left}, {"Right Character", right}}) {
      const Node* portrait = Scene::Find(name);
      // A side where nobody stands has no portrait node, which is compared as an empty name.
      ASSERT_EQ(portrait ? portrait->Require<Image>().sprite->name : "", expected);
      if (portrait) EXPECT_EQ(portrait->Require<Image>().color == Color::White(), expected == speaker);
    }
    TapOn();
  }
}

TEST_F(DialogueManagerTest, AChatPilesUpWithTheTimeOfDayAndIsWipedAtTheEnd) {
  AddEvent({Talk("deb", "@<<One"), Talk("reraz", "@<<Two"), Talk("deb", "@<<Three")});
  AddEvent({Talk("deb", "@<<Later")});
  Play();
  TapOn();
  TapOn();
  // Whoever speaks first gets the left side, so deb's two messages stand there and the answer on
  // the right.
  EXPECT_EQ(Scene::FindAll("Left Message").size(), 2);
  EXPECT_EQ(Scene::FindAll("Right Message").size(), 1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"One", "Two", "Three", "10:00"}));
  TapOn();
  Wait(2 * kClosingSeconds);
  EXPECT_THAT(Texts(), Contains("Later"));
  EXPECT_THAT(Texts(), Not(Contains("One")));
}

TEST_F(DialogueManagerTest, ATutorialOpensOnlyItsTargetAndWaitsHiddenForTheNextTrigger) {
  AddEvent({{.text = "Tap red",
             .hideAction = "done",
             .hideTrigger = "red_tapped",
             .arrow = {"red"},
             .forceClickObject = {"red"},
             .highlight = {"red"}},
            {.text = "Bravo", .appearTrigger = "applause"}});
  Play();
  EXPECT_FALSE(IsTappable("blue"));
  EXPECT_TRUE(Dialogues().IsArrowShowing());
  // Neither a tap elsewhere nor the trigger in another case may move the line on.
  TapOn();
  Raise("RED_TAPPED");
  EXPECT_THAT(Texts(), Contains("Tap red"));

  Do("tap red");
  EXPECT_THAT(heard, ElementsAre("done"));
  EXPECT_THAT(Texts(), Not(Contains("Tap red")));
  // The second line still waits for its trigger, and until then not even the former target may be
  // tapped.
  EXPECT_FALSE(Dialogues().IsArrowShowing() || Scene::Find("red Highlight") || IsTappable("red"));

  // A room's transformation switches the player off like this.
  Dialogues().GetNode().SetActive(false);
  // The trigger must be heard although the node is off, and must bring the line up.
  Raise("applause");
  Wait(0.3);
  EXPECT_THAT(Texts(), Contains("Bravo"));
  // A line without a forced target or a trigger to hide it is left by its own button.
  Do("tap next");
  Wait(kClosingSeconds);
  EXPECT_TRUE(IsTappable("blue"));
}

// The answer is raised from within the sending of the first line's action, before that call has
// returned. A trigger heard only once the next line had settled down to wait would be lost, and
// the event would hang.
TEST_F(DialogueManagerTest, AListenerMayAnswerAnActionWithTheNextTriggerAtOnce) {
  DialogueChannels::DialogueActionEvent.Subscribe(Forever(), [](const std::string&) { Raise("answer"); });
  DialogueDataRow ask = Talk("reraz", "Ask");
  ask.hideAction = "question";
  AddEvent({ask, {.text = "Answered", .appearTrigger = "answer"}});
  Play();
  TapOn();
  EXPECT_THAT(Texts(), Contains("Answered"));
}

TEST_F(DialogueManagerTest, TheCardStepsAsideFromItsTargetAndArrowsPointOutwards) {
  // The position asks for the card right on top of "blue", which is also highlighted, so the card
  // has to move.
  AddEvent({{.text = "Look",
             .arrow = {"red", "t:KitButton/Text"},
             .highlight = {"blue"},
             .position = "700,-200"}});
  Scene::Find("play")->Root().SetActive(false);
  Play();
  const Rect blue = ObjectPath::BoundsOf(*Scene::Find("blue"));
  EXPECT_FALSE(ObjectPath::BoundsOf(*Scene::Find("Tutorial Card")).Overlaps(blue));

  const std::vector<Node*> arrows = Scene::FindAll("Arrow");
  // One arrow for "red" and at least two for the second path.
  ASSERT_GE(arrows.size(), 3);
  // "red" lies left of the centre, at -600, so its arrow stands at its right edge, turned half
  // round.
  EXPECT_EQ(arrows[0]->LocalRotation(), 180);
  EXPECT_NEAR(arrows[0]->Position().x, ObjectPath::BoundsOf(*Scene::Find("red")).max.x, 0.01);
}

TEST_F(DialogueManagerTest, AFrameTakesInTheIconThatHangsOverItsTargetsEdge) {
  Kit::AddCounter(*canvas, "time", {{0, 300}, Kit::kCounterSize}, "clock");
  AddEvent({{.text = "Look", .highlight = {"time"}}});
  Play();
  Node* frame = Scene::Find("time Highlight");
  ASSERT_TRUE(frame);
  const Rect framed = frame->GetRect().WorldRect();
  const Rect icon = Scene::Find("time")->Child("Icon").GetRect().WorldRect();
  // Two opposite corners inside the frame mean that the whole icon is inside.
  EXPECT_TRUE(framed.Contains(icon.min) && framed.Contains(icon.max));
}

TEST_F(DialogueManagerTest, OnlyALineAboveWindowsCanBeTappedWhileOneIsOpen) {
  AddEvent({{.text = "Over", .aboveWindow = true}, {.text = "Under"}, {.text = "Last"}});
  Windows().ShowWindow("AllScene/WConfirmation");
  Play();
  TapOn();
  // The second tap falls on a line that lies under the window, so the counter, which starts at 0,
  // stays at 1.
  TapOn();
  EXPECT_EQ(Dialogues().CurrentDialogueCounter(), 1);
}

TEST_F(DialogueManagerTest, ALateTargetIsFoundButAMissingOneEndsTheEvent) {
  // Takes id 0 and never plays, so that the event under test has id 1.
  AddEvent({Talk("reraz", "Unused")}, {"ALWAYS_LOCKED"});
  AddEvent({{.forceClickObject = {"late"}}, {.appearTrigger = "late_tapped", .forceClickObject = {"never"}}});
  Play();
  AddButton("late", {0, 300});
  // Longer than the wait that ends the event for its missing target below, so the tap can work
  // only if the late button was found.
  Wait(4);
  Do("tap late");

  const ExpectErrors errors;
  Wait(3 + kClosingSeconds);
  EXPECT_FALSE(Dialogues().IsShowing());
  EXPECT_TRUE(IsTappable("red"));
}

TEST_F(DialogueManagerTest, AnEventThatPointsPastTheLinesEndsByItself) {
  AddEvent({Talk("reraz", "Gone")});
  DialogueData::Instance().Rows.clear();
  Play();
  Wait(kClosingSeconds);
  EXPECT_FALSE(Dialogues().IsShowing() || Core::Instance().BlockInput());
}

TEST_F(DialogueManagerTest, SkippingTurnsTutorialsOffButNotConversations) {
  AddEvent({Talk("reraz", "Unused")}, {"ALWAYS_LOCKED"});
  AddEvent({{.text = "Tip", .forceClickObject = {"red"}},
            {.appearTrigger = "late", .forceClickObject = {"blue"}}});
  AddEvent({{.text = "Another tip"}});
  AddEvent({Talk("reraz", "Story")});
  Play();
  // The first round takes the question back and the second confirms it, so the check in the second
  // round also shows that cancelling changed nothing.
  for (const char* answer : {"tap skip_cancel", "tap skip_confirm"}) {
    Do("tap skip");
    Wait(0.3);
    EXPECT_FALSE(IsTappable("red") || SaveManager::playerData().skipTutorial);
    Do(answer);
    Wait(0.3);
  }
  Raise("late");  // while it closes
  // The trigger belongs to the second line, but an event that is closing must not go on to it.
  EXPECT_EQ(Dialogues().CurrentDialogueCounter(), 0);

  Wait(kClosingSeconds);
  EXPECT_TRUE(Saved().skipTutorial);
  // The other tutorial counts as shown without having played, which leaves the conversation as the
  // next event due.
  EXPECT_TRUE(Saved().privateData.dialogueShowed[2]);
  EXPECT_FALSE(Dialogues().IsShowing());
  Play();
  EXPECT_THAT(Texts(), Contains("Story"));
}

}  // namespace
}  // namespace tilenook
