#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace tilenook {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct InputEvent {
  enum class Type { PointerMove, PointerDown, PointerUp, Wheel, Key, Text };

  Type type = Type::PointerMove;
  Vec2 position{};  // Of a pointer event.
  float wheel = 0;
  Key key = Key::Back;
  std::string text{};
};

// The player's input in this frame. The mouse and the first finger are one pointer.
class Input {
 public:
  // A press and its release always fall in different frames, however quick the tap.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  // In screen pixels from the bottom left.
  static Vec2 PointerPosition();
  // Notches turned; positive is away from the player.
  static float Wheel();

  // True for the first caller in the frame in which the back key (Escape) went down. Call it last, once
  // you know that you will act: `if (CanClose() && Input::ConsumeBack()) Close();`.
  static bool ConsumeBack();
  // Also true when a held key repeats. A frame has one key or some text, so their order is kept.
  static bool KeyDown(Key key);
  // UTF-8.
  static const std::string& TypedText();

  // The one entrance for the window's events and the driver's. They take effect from the next frame.
  static void Push(InputEvent event);
  static bool HasWaitingEvents();
  // For the frame loop: takes this frame's events.
  static void BeginFrame();
};

}  // namespace tilenook
