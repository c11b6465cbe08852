/*
 * Checks what is drawn over the game: tooltips, floating reward texts, sliding panels and the safe
 * area. The fixture starts a returning player and hands out the tooltip manager and the overlay
 * canvas. Several tests rely on timing, waiting just short of or just past the end of an animation
 * or display time.
 */
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "services/localisation/phrase_table.h"
#include "support/game/game_test.h"
#include "ui/kit/buttons.h"
#include "ui/panels/panel_controller.h"
#include "ui/panels/safe_area_panel.h"
#include "ui/tooltips/show_tooltip_on_click.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

class Overlay : public GameTest {
 protected:
  Overlay() { StartReturning(); }
  static TooltipManager& Tooltips() { return *Core::Instance().tooltipManager; }
  static Node& Canvas() { return *Core::Instance().overlayCanvas; }
};

TEST_F(Overlay, ATooltipPointsAtItsSpotAndANewOneStartsItsTimeAgain) {
  for (const Vec2& spot : {Vec2{0, 0}, Vec2{5, 1}, Vec2{-5, -1}}) {
    Tooltips().ShowTooltip(
        {.title = "Hammer", .description = "Breaks any one tile on the board", .position = spot});
    const Vec2 arrow = Scene::Find("Tooltip Arrow")->Position();
    EXPECT_NEAR(arrow.x, spot.x, 0.01f);
    // The arrow stands half a unit below a spot in the upper half and half a unit above the
    // others: y = 1 gives 0.5, y = -1 gives -0.5.
    EXPECT_NEAR(arrow.y, spot.y + (spot.y > 0 ? -0.5f : 0.5f), 0.01f);
    // Each tooltip is still up after 4.4 seconds and the last is gone after 4.6. Three rounds take
    // over 13 seconds, so each new tooltip must start the time afresh.
    Wait(4.4);
    EXPECT_TRUE(Tooltips().IsShowing());
  }
  Wait(0.2);
  EXPECT_FALSE(Tooltips().IsShowing());
}

TEST_F(Overlay, ATooltipButtonNamesItsRewardUntilAnotherSpotIsTapped) {
  Node& icon = Kit::AddIcon(Canvas(), "Prize", {}, "gem").GetNode();
  Kit::MakeButton(icon, [] {});
  icon.Add<ShowTooltipOnClick>();
  Do("tap Prize");
  Wait(0.6);
  // No title was given to the component; it follows from the icon's picture.
  EXPECT_THAT(Texts(), testing::Contains("Gem"));
  Do("tap 5 5");
  EXPECT_FALSE(Tooltips().IsShowing());
}

// The title is the name that the game gives the reward in the player's language, never its English name.
TEST_F(Overlay, ATooltipButtonNamesItsRewardInThePlayersLanguage) {
  struct Case {
    std::string_view picture, language, title;
  };
  for (const Case& c :
       {Case{"gem", "DE", "Edelstein"}, Case{"saw", "DE", "Säge"}, Case{"lives", "PL", "Życie"},
        Case{"money", "PL", "Pieniądze"}, Case{"lives", "EN", "Life"}, Case{"hammer", "EN", "Hammer"}}) {
    PhraseTable::SetCurrentLanguage(c.language);
    Node& icon = Kit::AddIcon(Canvas(), "Prize", {}, c.picture).GetNode();
    Kit::MakeButton(icon, [] {});
    icon.Add<ShowTooltipOnClick>();
    Do("tap Prize");
    Wait(0.6);
    EXPECT_THAT(Texts(), testing::Contains(c.title)) << c.picture << " in " << c.language;
    // Every round names its icon Prize, so the old one has to go before the next tap looks it up.
    icon.Destroy();
    Wait(0.1);
  }
}

// The bubble is narrow, and no screen of the contact sheet shows a reward's title, so this one looks at them
// all.
TEST_F(Overlay, EveryRewardTitleFitsItsBubbleInEveryLanguage) {
  Node& icon = Kit::AddIcon(Canvas(), "Prize", {}, "").GetNode();
  Kit::MakeButton(icon, [] {});
  icon.Add<ShowTooltipOnClick>();
  for (const std::string& language : PhraseTable::CurrentLanguages()) {
    PhraseTable::SetCurrentLanguage(language);
    for (const char* picture :
         {"money", "gem", "lives", "energy", "experience", "hammer", "saw", "scraper", "shuffle"}) {
      // One icon serves all cases; swapping its sprite is enough, as the title is worked out from
      // the picture on the tap.
      icon.Require<Image>().sprite = Kit::IconSprite(picture);
      Do("tap Prize");
      Wait(0.1);
      Text& title = Scene::Find("Tooltip Title Text")->Require<Text>();
      // A title can fail in three ways: by overflowing, by breaking inside a word, or by being
      // shrunk below the smallest readable size to fit.
      EXPECT_FALSE(title.Overflows() || title.SplitsWord()) << picture << " in " << language;
      EXPECT_GE(title.FittedFontSize(), kSmallestReadable) << picture << " in " << language;
    }
  }
}

TEST_F(Overlay, FloatingTextsWithoutAPlaceStackDownTheMiddle) {
  Tooltips().ShowGotSomethingText({.text = "+1"});
  // An explicit zero position counts as no place, so all three texts join one stack, 30 apart from
  // 50 down to -10.
  for (int i = 0; i < 2; ++i) Tooltips().ShowGotSomethingText({.text = "+1", .position = Vec2{}});
  std::vector<float> heights;
  for (Label* text : Scene::Find("Got Something Text Pool")->GetAllInChildren<Label>()) {
    heights.push_back(text->GetNode().LocalPosition().y);
  }
  EXPECT_THAT(heights, testing::UnorderedElementsAre(50, 20, -10));
  Wait(2.1);
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("+1")));
}

TEST_F(Overlay, ASlidingPanelTakesNoTapsAndANewSlideReplacesTheOld) {
  Node& node = Kit::AddButton(Canvas(), "Bar", {{0, 100}, Kit::kButtonSize}, Tone::Green).GetNode();
  auto& panel = node.Add<PanelController>(PanelDirection::LEFT, 300);
  // The slide back in replaces this one after 0.2 seconds, so its completion callback must not
  // run.
  panel.TweenOut([] { FAIL(); });
  Wait(0.2);
  EXPECT_FALSE(Pointer::IsTappable(node));
  panel.TweenIn();
  Wait(0.6);
  EXPECT_TRUE(Pointer::IsTappable(node));

  panel.TweenOut();
  Wait(0.6);
  EXPECT_FALSE(node.IsActive());
  // A left panel with a distance of 300 moves from x = 0 to -300 and keeps its height.
  EXPECT_EQ(node.GetRect().AnchoredPosition(), Vec2(-300, 100));
  EXPECT_FALSE(panel.Disabled());
  panel.SetDisabled(true);
  EXPECT_TRUE(panel.Disabled());
  // A disabled panel ignores the call, so this callback must not run either.
  panel.TweenIn([] { FAIL(); });
  Wait(0.6);
}

TEST_F(Overlay, ASafeAreaPanelKeepsClearOfANotch) {
  RectTransform& rect = Canvas().AddChild("Safe").Add<SafeAreaPanel>().GetNode().GetRect();
  EXPECT_EQ(rect.Size(), Canvas().GetRect().Size());
  // Without a simulated device the panel fills the canvas. With one, its width shrinks to 0.8916
  // of 2000, about 1783.
  Core::isDebugBuild = true;
  SafeAreaPanel::Sim = SafeAreaPanel::SimDevice::iPhoneX;
  driver->Step();
  EXPECT_NEAR(rect.Size().x, 2000 * 0.8916f, 1);
}

}  // namespace
}  // namespace tilenook
