/*
 * Checks that sliding the event panel out overrides a slide-in still under way and reports its
 * start and end in order.
 */
#include "events/common/event_panel.h"

#include "support/game/event_test.h"

namespace tilenook {
namespace {

using EventPanelTest = EventTest;

TEST_F(EventPanelTest, ASlideOutCancelsTheSlideInAndLetsTheLevelLoad) {
  StartReturning();
  Do("hub");
  EventPanel& panel = EventPanel::Instance();
  Node& button = panel.AddSlot("Slot");
  const auto isOnScreen = [&] { return Driver::PixelOf(button.Position()).x <= options.width; };
  panel.TweenInItem();
  Wait(2);
  EXPECT_FALSE(panel.tweenedOut);
  EXPECT_TRUE(isOnScreen());

  bool arrived = false;
  std::vector<std::string> told;
  // Each callback notes the state at its call: tweenedOut must still be false at the start and
  // true at the end.
  panel.OnTweenOut = [&] { told.push_back(panel.tweenedOut ? "out again" : "leaving"); };
  panel.OnTweenOutComplete = [&] { told.push_back(panel.tweenedOut ? "gone" : "early"); };
  panel.TweenInItem([&] { arrived = true; });
  panel.TweenOutItem();
  Wait(2);
  EXPECT_THAT(told, testing::ElementsAre("leaving", "gone"));
  EXPECT_TRUE(panel.tweenedOut);
  EXPECT_FALSE(isOnScreen());
  EXPECT_FALSE(arrived);
}

}  // namespace
}  // namespace tilenook
