/*
 * Feeds SDL events to a real but unseen window and reads the outcome from Input, Screen and SDL's
 * own window flags. An event goes into SDL's queue, is translated by the window's pump, and
 * becomes visible to Input with the next frame, so the sending helper does all three in that
 * order.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/frames.h"

namespace tilenook {
namespace {

// A window that no display shows, given events as the system would give them.
class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    // SDL reads the driver's name when its video part starts, so this has to come before the
    // window opens.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetSize(800, 450);
    Window::Open("Test");
  }

  static void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    Window::PumpEvents();
    RunFrames();
  }

  static void Press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}});
  }
};

TEST_F(WindowTest, AFingerIsThePointerAndOtherButtonsAreNot) {
  SDL_MouseButtonEvent touch{
      .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 100, .y = 49};
  Send({.button = touch});
  EXPECT_FALSE(Input::PointerHeld());

  // The rest relies on SDL turning touches into mouse events, which this hint governs.
  ASSERT_TRUE(SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE));
  touch.which = SDL_TOUCH_MOUSEID;
  touch.button = SDL_BUTTON_LEFT;
  Send({.button = touch});
  EXPECT_TRUE(Input::PointerDown());
  // SDL counts rows from the top and the engine from the bottom, and the point is the middle of
  // the pixel: 100 + 0.5, and 450 - 49 - 0.5 = 400.5.
  EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(100.5f, 400.5f)), 0.01f);
}

TEST_F(WindowTest, FullScreenComesAndGoesByKeyAndAHeldKeyActsOnce) {
  SDL_DisplayMode desktop;
  SDL_GetDesktopDisplayMode(0, &desktop);
  Press(SDLK_F11);
  // Marked as a repeat; if it counted as a press, it would leave full screen again at once.
  Press(SDLK_F11, KMOD_NONE, 1);
  EXPECT_EQ(Screen::Size(), Vec2(desktop.w, desktop.h));

  Press(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN);
  // The key with Alt is used up by the window, so that it does not also confirm something in the
  // game.
  EXPECT_FALSE(Input::KeyDown(Key::Enter));

  Press(SDLK_ESCAPE, KMOD_NONE, 1);
  EXPECT_FALSE(Input::ConsumeBack());
}

}  // namespace
}  // namespace tilenook
