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
  panel.TweenInItem([&] { arrived = true; });
  panel.TweenOutItem();
  Wait(2);
  EXPECT_TRUE(panel.tweenedOut);
  EXPECT_FALSE(isOnScreen());
  EXPECT_FALSE(arrived);
}

}  // namespace
}  // namespace tilenook
