/*
 * Pushes raw events into the input queue and runs frames one by one to see how they are spread
 * out. A frame takes events only as far as its state can show them apart, and leaves the rest
 * waiting for later frames. State such as a press or typed text lasts for a single frame.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace tilenook {
namespace {

using Type = InputEvent::Type;

TEST(InputTest, ASwipeThatArrivesWithinOneFrameIsSeenStepByStep) {
  Input::Push({.type = Type::PointerDown, .position = {1, 1}});
  Input::Push({.type = Type::PointerMove, .position = {5, 1}});
  Input::Push({.type = Type::PointerMove, .position = {9, 1}});
  Input::Push({.type = Type::PointerUp, .position = {9, 1}});

  RunFrames();
  EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
  // The frame stops at the press, so the position is where the finger landed and not where the
  // swipe ended.
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
  RunFrames();
  EXPECT_TRUE(!Input::PointerDown() && Input::PointerHeld());
  // Both moves fit into one frame and the last wins; the release waits, so that this position is
  // still seen as held.
  EXPECT_EQ(Input::PointerPosition(), Vec2(9, 1));
  RunFrames();
  EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
  RunFrames();
  EXPECT_FALSE(Input::PointerUp());
}

TEST(InputTest, OnePressOfTheBackKeyIsConsumedOnceAndDoesNotLinger) {
  Input::Push({.type = Type::Key, .key = Key::Back});
  Input::Push({.type = Type::Key, .key = Key::Back});
  RunFrames();
  EXPECT_TRUE(Input::ConsumeBack());
  EXPECT_FALSE(Input::ConsumeBack());
  RunFrames();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  RunFrames();
  // The second press was seen a frame ago but not consumed, and it must not close something later.
  EXPECT_FALSE(Input::ConsumeBack());
}

TEST(InputTest, TextAndEditingKeysKeepTheirOrder) {
  Input::Push({.type = Type::Text, .text = "a"});
  Input::Push({.type = Type::Text, .text = "b"});
  Input::Push({.type = Type::Key, .key = Key::Backspace});
  Input::Push({.type = Type::Text, .text = "c"});
  std::string seen;
  while (Input::HasWaitingEvents()) {
    RunFrames();
    seen += (Input::KeyDown(Key::Backspace) ? "<" : "") + Input::TypedText() + "|";
  }
  // "ab" shares a frame. Backspace needs its own, or it could not be told whether it came before
  // or after the "c".
  EXPECT_EQ(seen, "ab|<|c|");
}

}  // namespace
}  // namespace tilenook
