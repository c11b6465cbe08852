#pragma once

#include <string>

namespace tilenook {

// The game's window and its OpenGL ES context. A game that opens none runs offscreen.
class Window {
 public:
  // Both throw, with a line fit for the player, when there is no display or no OpenGL ES 3.
  static void Open(const std::string& title);
  // Without a window, makes a context that needs no display.
  static void EnsureContext();

  static bool IsOpen();
  // Whether the window is minimised or the app is in the background.
  static bool IsHidden();
  // F11 and Alt+Enter switch it too.
  static void SetFullScreen(bool fullScreen);
  static void Resize(int width, int height);

  // Passes the system's events on to Input, Screen and App.
  static void PumpEvents();
  static void Present();
};

}  // namespace tilenook
