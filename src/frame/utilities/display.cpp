/*
 * Switches between full screen and a fixed window size, and converts a rect's world bounds to
 * screen pixels measured from the top left.
 */
#include "frame/utilities/display.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"

namespace tilenook::Utilities {
namespace {

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 600;

}  // namespace

void setFullScreen(bool fullScreen) {
  Window::SetFullScreen(fullScreen);
  if (!fullScreen) Window::Resize(kWindowWidth, kWindowHeight);
}

Rect RectToScreenSpace(const RectTransform& rect) {
  const Rect pixels = Camera::Main().WorldToScreen(rect.WorldRect());
  const float height = Screen::Size().y;
  // Flipping the vertical axis swaps the edges, so the old maximum gives the new minimum. On a
  // screen 600 high, 100 to 250 from the bottom becomes 350 to 500 from the top.
  return {{pixels.min.x, height - pixels.max.y}, {pixels.max.x, height - pixels.min.y}};
}

}  // namespace tilenook::Utilities
