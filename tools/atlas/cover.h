#pragma once

#include <vector>

#include "picture.h"

namespace tilenook::atlas {

// In pixels, y down.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture that the game always draws opaque over this one while this one is opaque, as a room's piece over
// its shadow, and which hides it wherever it is opaque itself.
struct Covering {
  Picture picture;
  // Pixel (x, y) of the picture below lies at (left + x * scaleX, top + y * scaleY) of the covering one.
  double left = 0;
  double top = 0;
  double scaleX = 1;
  double scaleY = 1;
  double squash = 1;  // It may be squashed upright about its centre down to this share of its height.
};

// Boxes that do not overlap, with a margin for filtering, so that the game need not draw the rest.
struct Cover {
  std::vector<Box> visible;    // Every pixel that is not wholly transparent. Empty: the whole picture.
  std::vector<Box> uncovered;  // Of those, what the covering picture does not hide. Empty: as `visible`.
};

Cover FindCover(const Picture& picture, const Covering* covering);

}  // namespace tilenook::atlas
