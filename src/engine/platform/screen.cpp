/*
 * Holds the size of the game's surface and tells listeners when it changes.
 */
#include "engine/platform/screen.h"

namespace tilenook {
namespace {

glm::ivec2 size{1280, 720};

}  // namespace

int Screen::Width() { return size.x; }
int Screen::Height() { return size.y; }
Vec2 Screen::Size() { return size; }
float Screen::Aspect() { return Size().x / Size().y; }
Rect Screen::SafeArea() { return {{0, 0}, Size()}; }

void Screen::SetSize(int width, int height) {
  // At least one pixel each way, so that Aspect does not divide by zero.
  const glm::ivec2 newSize{std::max(width, 1), std::max(height, 1)};
  if (newSize == size) return;
  // Stored before the event, so that listeners read the new size.
  size = newSize;
  resized.Raise();
}

}  // namespace tilenook
