#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

namespace tilenook {

// The surface that the game is shown on, in pixels from the bottom left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();  // Width over height.
  // The part clear of notches and rounded corners; all of it on a desktop.
  static Rect SafeArea();

  // For the window, the driver and tests. A changed size raises `resized`.
  static void SetSize(int width, int height);

  static inline Event<> resized;
};

}  // namespace tilenook
