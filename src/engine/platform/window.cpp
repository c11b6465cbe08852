/*
 * Owns one SDL window and its OpenGL ES context, and turns SDL's events into input, screen sizes
 * and a request to quit. A context comes about in one of two ways, with a visible window or with a
 * hidden one on the offscreen driver, and both share the same creation step. Only the visible way
 * sets the open flag, which the functions that act on a real window test first. Pumping events
 * also refreshes the screen size that pointer positions are scaled by.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/heap.h"
#include "engine/platform/image_library.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace tilenook {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isOpen = false;
bool inBackground = false;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

void CreateWindowAndContext(const std::string& title, int width, int height, Uint32 flags) {
  Heap::ReturnLargeBlocksWhenFreed();
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before either exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    // Eight stencil bits hold the values 0 to 255, the range that the batcher's mask values count
    // through.
    SDL_GL_SetAttribute(channel, 8);
  }
  // Draw order alone decides what covers what, so no depth buffer is asked for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags | SDL_WINDOW_OPENGL);
  // The context stays null when the window fails, so the one check below covers both failures.
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
}

// SDL falls back on a driver that shows nothing, which is of use only to someone who asked for it.
bool HasDisplay() {
  // The driver's name is null until SDL's video is initialised, and a string_view cannot be made
  // from null, so this may run only after that.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

// The game runs just as well without one.
void SetIcon() {
  const ImageLibrary* images = Images();
  SDL_Surface* icon = images ? images->load((Device::DataFolder() + "/icon.svg").c_str()) : nullptr;
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

void ReadScreenSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::SetSize(width, height);
}

// Window coordinates run downward and, on a dense display, are coarser than pixels.
void PushPointer(InputEvent::Type type, int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // Aims at the middle of the window unit and flips y. In a window 360 high with 720 pixels, y = 0
  // gives 359.5 / 360 * 720 = 719 and y = 359 gives 1.
  const Vec2 fraction = (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size);
  Input::Push({.type = type, .position = fraction * Screen::Size()});
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  const bool switchesScreen =
      event.keysym.sym == SDLK_F11 || (key == Key::Enter && (event.keysym.mod & KMOD_ALT));
  // A held key repeats for moving and deleting in text, but must not flip the screen mode back and
  // forth or press Back or Enter again.
  if (event.repeat && (switchesScreen || key == Key::Back || key == Key::Enter)) return;
  if (switchesScreen) {
    // SDL's desktop full-screen flag contains this bit, so the test recognises the mode that
    // SetFullScreen sets.
    Window::SetFullScreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0);
  } else if (key) {
    Input::Push({.type = InputEvent::Type::Key, .key = *key});
  }
}

// SDL reports the first finger as the left mouse button.
void OnEvent(const SDL_Event& event) {
  using enum InputEvent::Type;
  switch (event.type) {
    case SDL_QUIT: App::Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: inBackground = true; break;
    case SDL_APP_DIDENTERFOREGROUND: inBackground = false; break;
    case SDL_MOUSEMOTION: PushPointer(PointerMove, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons are dropped here, so they never reach Input as pointer events.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      PushPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                  event.button.y);
      break;
    case SDL_MOUSEWHEEL: Input::Push({.type = Wheel, .wheel = event.wheel.preciseY}); break;
    // Typed characters arrive separately as text events, which is why the key table holds only
    // editing and control keys.
    case SDL_KEYDOWN: OnKeyDown(event.key); break;
    case SDL_TEXTINPUT: Input::Push({.type = Text, .text = event.text.text}); break;
    default: break;
  }
}

}  // namespace

void Window::Open(const std::string& title) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // SDL started without an error here, so the message goes out without SDL's error text.
  if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on");
  CreateWindowAndContext(title, Screen::Width(), Screen::Height(),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SetIcon();
  // Waits for the display's refresh on each swap. It needs a current context, which creating one
  // has just provided.
  SDL_GL_SetSwapInterval(1);
  isOpen = true;
  ReadScreenSize();
}

// Does nothing when a context exists, whether from Open or an earlier call. The open flag stays
// false, so Resize goes on setting the screen size directly.
void Window::EnsureContext() {
  if (context) return;
  // Keeps SDL from catching interrupt and terminate signals and turning them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Override priority makes this win even over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("OpenGL ES 3 is not available");
  CreateWindowAndContext("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool Window::IsOpen() { return isOpen; }

bool Window::IsHidden() {
  return isOpen && (inBackground || (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED));
}

void Window::SetFullScreen(bool fullScreen) {
  if (isOpen) SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Resize(int width, int height) {
  if (isOpen) {
    // Screen learns the size that the window really took at the next PumpEvents.
    SDL_SetWindowSize(window, width, height);
  } else {
    Screen::SetSize(width, height);
  }
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(event);
  // Reading the size after every pump covers resizing, full screen and a change of display density
  // without handling an event for each.
  ReadScreenSize();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace tilenook

#if __has_feature(address_sanitizer)
// The graphics driver and the desktop libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT
  // LeakSanitizer finds this hook by its plain C name; each entry silences leaks whose stack
  // passes through a matching module or function.
  return "leak:_dri.so\nleak:libgallium\nleak:_mesa.so\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }  // NOLINT
#endif
