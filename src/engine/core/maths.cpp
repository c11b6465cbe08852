#include "engine/core/maths.h"

namespace tilenook {

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The absolute axes add up to the full extent: a 4 by 2 rectangle turned by 90 degrees gives (0,
  // 4) + (2, 0), so 2 by 4.
  return Rect::Around(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-30f) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
  // Uses the inverted axes set just above, so that the old origin maps back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace tilenook
