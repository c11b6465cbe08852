/*
 * Checks that a PointerEventDispatcher hands the pointer events of its node to the matching
 * callbacks, in order and with that node as argument. One pass of the pointer over a box, with a
 * press and a release, is recorded as a string of words.
 */
#include "board/scene/pointer_event_dispatcher.h"

#include "engine/widgets/image.h"
#include "support/on_canvas.h"
#include "support/taps.h"

namespace tilenook {
namespace {

using PointerRelay = OnCanvas;

TEST_F(PointerRelay, PassesEachEventOfItsNodeToTheCallbackSetForIt) {
  Node& target = Box(root, {200, 200});
  target.Add<Image>();
  auto& relay = target.Add<PointerEventDispatcher>();
  std::string heard;
  const auto note = [&](const char* word) {
    return [&heard, &target, word](const Node& node) {
      EXPECT_EQ(&node, &target);
      heard += std::string(word) + " ";
    };
  };
  relay.PointerEnter = note("enter");
  relay.PointerDown = note("down");
  relay.PointerUp = note("up");
  relay.PointerClick = note("click");
  relay.PointerExit = note("exit");
  int held = 0;
  // Counted rather than written to heard, because it repeats for as long as the pointer is down.
  relay.PointerPress = [&](Node&) { ++held; };

  MovePointerTo({0.5f, 0});
  PressAt({0.5f, 0});
  RunFrames(3);
  EXPECT_TRUE(relay.pointerDown);
  EXPECT_GE(held, 3);
  ReleaseAt({0.5f, 0});
  // Leaves the 200 by 200 box, which is what brings the exit event. The count taken next must then
  // stand still.
  MovePointerTo({5, 0});
  const int afterRelease = held;
  RunFrames(3);
  EXPECT_FALSE(relay.pointerDown);
  EXPECT_EQ(held, afterRelease);
  EXPECT_EQ(heard, "enter down up click exit ");
}

}  // namespace
}  // namespace tilenook
