#include "engine/core/maths.h"

namespace tilenook {

Affine Affine::From(Vec2 position, float rotation, Vec2 scale) {
  const Vec2 right = rotation == 0 ? Vec2{1, 0} : DirectionOf(rotation);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-30f) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace tilenook
