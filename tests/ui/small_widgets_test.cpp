/*
 * Builds single widgets on the overlay canvas of a running game and checks how they look, move,
 * sound and react to taps or the back key. The fixture starts the game in its constructor, so each
 * test can add nodes straight away and then step or wait until layout and animation have caught
 * up. Events are gathered in local strings, which makes their order as well as their number part
 * of the check.
 */
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "support/game/game_test.h"
#include "support/sound_log.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"
#include "ui/studio/dialog_controller.h"
#include "ui/studio/game_timer_controller.h"
#include "ui/studio/loading_spinner_controller.h"
#include "ui/studio/toggle_controller.h"
#include "ui/widgets/achievement_item_controller.h"
#include "ui/widgets/control_helpers.h"
#include "ui/widgets/slider_helpers.h"

namespace tilenook {
namespace {

class SmallWidgets : public GameTest {
 protected:
  SmallWidgets() { StartReturning(R"({"private": {"aa": [0, 2]}})"); }
  static Node& Canvas() { return *Core::Instance().overlayCanvas; }
  static ProgressBar& AddBar() { return Kit::AddProgressBar(Canvas(), "Bar", {{0, 300}, {600, 52}}); }
  static DialogController& AddDialog() {
    return Canvas()
        .AddChild("Dialog", [](Node& node) { DialogController::Build(node, {"claim", "Claim"}); })
        .Require<DialogController>();
  }
};

// A row reads as a whole from where its language starts: its icon leads its text, its control ends it, and a
// text at its end keeps to that end.
TEST_F(SmallWidgets, RowsAndSignedButtonsStartWhereTheirLanguageIsRead) {
  for (const auto& [language, leadsFromLeft] : {std::pair{"EN", true}, {"AR", false}}) {
    PhraseTable::SetCurrentLanguage(language);
    // The switch sits two levels below its row, hence the double climb. Both passes add nodes of
    // the same name to one canvas, so the checks go through these references and not through a
    // lookup by name.
    Node& row = *Kit::AddSwitchRow(Canvas(), "music", 0, "music", {"music", "Music"}).Parent()->Parent();
    KitButton& button = Kit::AddSignedButton(Canvas(), "language", {{0, 300}, {415, 140}}, Tone::Blue,
                                             "globe", {"language_ar", "AR"});
    driver->Step();
    const auto x = [](Node& node) { return node.GetRect().WorldRect().Center().x; };
    EXPECT_EQ(x(row.Child("Sign")) < x(row.Child("Box")), leadsFromLeft) << language;
    EXPECT_EQ(x(button.GetNode().Child("Sign")) < x(button.label->GetNode()), leadsFromLeft) << language;
    EXPECT_EQ(Kit::InReadingDirection(Style::kCaption.Left()).alignment, leadsFromLeft ? 0 : 1) << language;
  }
}

TEST_F(SmallWidgets, ABarShowsAStoredValueAndHidesAFillThatIsTooShort) {
  ProgressBar& bar = AddBar();
  bar.GetNode().Add<SliderFiller>(0.05f);
  auto& memory = bar.GetNode().Add<SliderValueFromMemory>("level");
  // The filler's limit is 0.05: 0.04 and 0 hide the fill, 0.06 shows it.
  for (const auto& [stored, shown] : {std::pair{0.04f, false}, {0.06f, true}, {0.0f, false}}) {
    Preferences::SetFloat("level", stored);
    // Switching the component off and on makes it read the stored value again.
    memory.SetEnabled(false);
    memory.SetEnabled(true);
    driver->Step();
    EXPECT_EQ(bar.Fill()->IsActive(), shown) << stored;
  }
  bar.GetNode().Add<SliderMaskController>(*bar.Fill()).Close(true);
  Wait(0.6);
  EXPECT_EQ(bar.Fill()->LocalPosition().x, 1108);
}

TEST_F(SmallWidgets, ATimerSpeaksOnceWhenItFillsOrEmpties) {
  auto& timer = Canvas().Add<GameTimerController>(AddBar());
  std::string events;
  timer.TimerFullEvent.Subscribe(Forever(), [&] { events += "full "; });
  timer.TimerEmptyEvent.Subscribe(Forever(), [&] { events += "empty "; });
  Wait(2);
  timer.StartTimer();
  Wait(2);
  timer.setValue(1);
  // A ratio below zero must end as empty and be reported a single time, even though the wait goes
  // on.
  timer.setRatio(-2);
  Wait(0.6);
  EXPECT_EQ(events, "full full empty ");
}

TEST_F(SmallWidgets, ADialogClosedByTheBackKeyShowsThePreviousOneFirst) {
  DialogController& first = AddDialog();
  DialogController& second = AddDialog();
  // The first dialog is hidden but kept, so that closing the second can bring it back. The events
  // must show it reopened before the second reports itself closed.
  first.Hide();
  second.setPrevious(&first);
  second.Show();
  std::string events;
  first.openEvent.Subscribe(Forever(), [&] { events += "reopened "; });
  second.closedEvent.Subscribe(Forever(), [&] { events += "closed"; });
  Wait(0.5);
  Core::Instance().SetBlockInput(true);  // keeps the title from answering the key
  Do("back");
  Wait(0.3);
  EXPECT_EQ(events, "reopened closed");
  EXPECT_FALSE(second.GetNode().IsActive());
}

TEST_F(SmallWidgets, ControlsFollowTheirState) {
  ToggleController::AddSwitch(Canvas(), "Switch", {-600, 0});
  Do("tap Switch");
  EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("On"), testing::Not(testing::Contains("Off"))));

  auto& item = AchievementItemController::Add(Canvas(), {"claim", "Claim"});
  // The seeded state at index 1 is 2, so two of the five stars are lit. The list below also fixes
  // the order of the pictures, with the card and the prestige image ahead of the stars.
  item.Init(1);
  std::vector<std::string> pictures;
  for (const Image* image : item.GetNode().GetAllInChildren<Image>()) pictures.push_back(image->sprite->name);
  EXPECT_THAT(pictures, testing::ElementsAre("card", "prestige", "star_active", "star_active",
                                             "star_inactive", "star_inactive", "star_inactive"));
  const auto litStars = [&item] {
    const auto images = item.GetNode().GetAllInChildren<Image>();
    return std::ranges::count_if(images,
                                 [](const Image* image) { return image->sprite->name == "star_active"; });
  };
  // Writing the state does not redraw the item, and neither does the claim click, so two stars
  // stay lit. The cheat click redraws it, and the new state of 4 shows.
  SaveManager::privateData().achievementState->at(1) = 4;
  item.OnButtonClick("claim");
  EXPECT_EQ(litStars(), 2);
  item.OnButtonClick("cheat");
  EXPECT_EQ(litStars(), 4);

  Node& holder = Kit::AddGroup(Canvas(), "Spinner", {});
  Node& picture = Kit::AddIcon(holder, "img_spinner", {}, "star").GetNode();
  holder.Add<LoadingSpinnerController>();
  Wait(0.5);
  // After half a second the picture, not its holder, must have turned to -90 degrees.
  EXPECT_NEAR(picture.LocalRotation(), -90, 0.1);
}

TEST_F(SmallWidgets, TheBackKeyClicksItsButtonAndAPressOutsideClosesADropdown) {
  int clicks = 0;
  KitButton& button =
      Kit::AddButton(Canvas(), "Leave", {.size = Kit::kButtonSize}, Tone::Red, {}, [&] { ++clicks; });
  button.GetNode().Add<AndroidBackButton>();
  // The key must reach the button even while input is blocked.
  Core::Instance().SetBlockInput(true);
  Do("back");
  EXPECT_EQ(clicks, 1);

  auto& dropdown = button.GetNode().Add<Dropdown>(*button.label, std::vector<std::string>{"a", "b"});
  button.GetNode().Add<AutoHideDropdownIfClickOutside>(dropdown);
  dropdown.Show();
  // This point lies in the corner, away from the dropdown in the middle of the canvas.
  Do("tap 5 5");
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(SmallWidgets, AButtonClicksAudiblyOnlyWithItsSoundComponent) {
  // The two buttons differ only in the sound component added below, so a sound can come from
  // nothing else. They stand 600 apart and are 200 wide, which keeps a tap on one from touching
  // the other.
  for (const auto& [name, x] : {std::pair{"Quiet", -300.0f}, {"Loud", 300.0f}}) {
    Node& node = Kit::AddGroup(Canvas(), name, {{x, 0}, {200, 200}});
    node.Add<Image>();
    node.Add<Button>();
  }
  Scene::Find("Loud")->Add<ButtonSound>();
  Wait(0.1);
  // The log is created after the setup, so it holds only what the taps cause.
  const SoundLog sounds;
  Do("tap Quiet");
  EXPECT_TRUE(sounds.played.empty());
  Do("tap Loud");
  EXPECT_THAT(sounds.played, testing::ElementsAre("Sounds/SFX/button_click"));
}

}  // namespace
}  // namespace tilenook
