#pragma once

#include "engine/core/maths.h"

namespace tilenook {

class RectTransform;

namespace Utilities {

// The whole display, or else a small window.
void setFullScreen(bool fullScreen);

// In pixels from the top left.
Rect RectToScreenSpace(const RectTransform& rect);

}  // namespace Utilities
}  // namespace tilenook
