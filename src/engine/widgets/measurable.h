#pragma once

#include "engine/core/maths.h"
#include "engine/render/sprite.h"

namespace tilenook {

// Free space inside a rectangle: left, top, right, bottom.
using Padding = Border;

inline Vec2 SizeOf(const Padding& padding) {
  return {padding.left + padding.right, padding.top + padding.bottom};
}

inline Rect Inset(const Rect& rect, const Padding& padding) {
  return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

// Content that knows how much room it wants: a text or a layout.
class Measurable {
 public:
  virtual ~Measurable() = default;
  // The width it would take with no limit, and the height it needs at its present width.
  virtual Vec2 PreferredSize() = 0;
};

}  // namespace tilenook
