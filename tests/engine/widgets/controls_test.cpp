/*
 * Drives the toggle, slider, dropdown and input field with simulated taps, drags and keys, and
 * checks their values, visuals and events. The fixture supplies one 400 x 80 box that accepts taps
 * plus a label inside it, and a test adds the control it needs to that box. Taps are given in
 * world units, 100 canvas units to one, so the box reaches from -2 to 2.
 */
#include "engine/text/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/on_canvas.h"
#include "support/taps.h"

namespace tilenook {
namespace {

class ControlsTest : public OnCanvas {
 protected:
  ControlsTest() { node.Add<TapArea>(); }

  static void Type(std::string text) {
    // Pushing only queues the event; the frame that follows delivers it.
    Input::Push({.type = InputEvent::Type::Text, .text = std::move(text)});
    RunFrames();
  }

  static void Hit(Key key) {
    Input::Push({.type = InputEvent::Type::Key, .key = key});
    RunFrames();
  }

  Node& node = Box(root, {400, 80});
  // Must stay below node, because members are initialised in order of declaration.
  Text& label = Box(node, {400, 80}).Add<Text>();
};

TEST_F(ControlsTest, AToggleReportsOnlyRealChanges) {
  auto& toggle = node.Add<Toggle>();
  toggle.SetCheckmark(label.GetNode());
  std::vector<bool> heard;
  toggle.onChanged.Subscribe(Forever(), [&](bool on) { heard.push_back(on); });
  // The toggle is already off, so this reports nothing. ShowOn below changes the checkmark
  // silently.
  toggle.SetOn(false);
  TapAt({});
  EXPECT_TRUE(label.GetNode().IsActive());
  toggle.ShowOn(false);
  toggle.interactable = false;
  TapAt({});
  EXPECT_THAT(heard, testing::ElementsAre(true));
  EXPECT_FALSE(label.GetNode().IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = node.Add<Slider>();
  slider.SetRange(10, 30);
  slider.SetFill(node.AddChild("Fill"));
  TapAt({1, 0});
  // The box is 4 units wide, so x = 1 lies at 3/4 of it: 10 + 0.75 * 20 = 25.
  EXPECT_NEAR(slider.Value(), 25, 0.01);
  EXPECT_THAT(slider.Fill()->GetRect().Size(), IsNear(300, 80));

  DragBetween({1, 0}, {-8, 3});
  EXPECT_EQ(slider.Value(), 10);
  // NaN compares false with both ends of a range, so an ordinary clamp would let it through.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceOrOutside) {
  auto& dropdown = node.Add<Dropdown>(label, std::vector<std::string>{"money", "gems", "stars"});
  // Added after the dropdown and lying where its list opens, so the list has to be lifted above
  // later siblings to get the tap.
  Box(root, {400, 600}, {0, -350}).Add<TapArea>();
  TapAt({});
  TapAt(node.Child("Dropdown List/View/Content/stars").Position());
  EXPECT_EQ(label.GetText(), "stars");
  EXPECT_FALSE(dropdown.IsOpen());

  TapAt({});
  ASSERT_TRUE(dropdown.IsOpen());
  TapAt({8, 4});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAtTheCaretUpToItsLimit) {
  Node& hint = node.AddChild("Hint");
  auto& field = node.Add<InputField>(label, &hint);
  field.characterLimit = 5;
  Type("unheard");
  EXPECT_TRUE(hint.IsActive());

  TapAt({});
  Type("Zo\në花");
  Hit(Key::Left);
  Hit(Key::Backspace);
  Type("éabcd");
  // The newline is dropped, and Backspace removes the whole two-byte ë. That leaves three
  // characters, so the limit of 5 admits just "éa" of the typed text, in front of 花.
  EXPECT_EQ(field.GetText(), "Zoéa花");
  EXPECT_FALSE(hint.IsActive());

  TapAt(label.GetNode().LocalToWorld(label.CaretPosition(1)));
  Hit(Key::Delete);
  EXPECT_EQ(field.GetText(), "Zéa花");

  // Zero means no limit, so all twelve characters are kept.
  field.characterLimit = 0;
  field.SetText("<color=red>x");
  EXPECT_EQ(label.PlainText(), "<color=red>x");
}

TEST_F(ControlsTest, EditingEndsOnEnterOrATapElsewhere) {
  auto& field = node.Add<InputField>(label);
  std::string heard;
  field.onFocus.Subscribe(Forever(), [&] { heard += "focus "; });
  field.onEndEdit.Subscribe(Forever(), [&] { heard += "end "; });
  field.onSubmit.Subscribe(Forever(), [&] { heard += "submit "; });
  field.Focus();
  Hit(Key::Enter);
  TapAt({});
  TapAt({5, 5});
  Type("x");
  // Enter ends the edit and submits; a tap elsewhere ends it without submitting.
  EXPECT_EQ(heard, "focus end submit focus end ");
  EXPECT_EQ(field.GetText(), "");
}

}  // namespace
}  // namespace tilenook
