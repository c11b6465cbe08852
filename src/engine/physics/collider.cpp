/*
 * Answers which colliders lie under a point, from one list that they join when enabled and leave
 * when disabled. Picking filters that list by layer, then asks Contains, which takes the point
 * into the node's space, less the offset, for the subclass's shape test.
 */
#include "engine/physics/collider.h"

#include "engine/core/lists.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

// Never destroyed, so a collider disabled during static destruction still finds the list.
std::vector<Collider*>& Enabled() {
  static auto* enabled = new std::vector<Collider*>;
  return *enabled;
}

}  // namespace

std::vector<Collider*> Collider::PickAll(Vec2 point, Layers::Mask layers) {
  std::vector<Collider*> hits;
  std::copy_if(Enabled().rbegin(), Enabled().rend(), std::back_inserter(hits), [&](const Collider* collider) {
    return (layers & Layers::MaskOf(collider->GetNode().layer)) != 0 && collider->Contains(point);
  });
  // Stable, so each group stays latest first: A, interface node B and C, enabled in that order,
  // come out as B, C, A.
  std::stable_partition(hits.begin(), hits.end(),
                        [](const Collider* hit) { return hit->GetNode().FindRect(); });
  return hits;
}

Collider* Collider::Pick(Vec2 point, Layers::Mask layers) {
  const std::vector<Collider*> hits = PickAll(point, layers);
  return hits.empty() ? nullptr : hits.front();
}

bool Collider::Contains(Vec2 worldPoint) const {
  // A node scaled to nothing maps every point to its origin.
  const Vec2 scale = GetNode().Scale();
  return scale.x * scale.y != 0 && ShapeContains(GetNode().WorldToLocal(worldPoint) - offset);
}

Rect Collider::Bounds() const {
  const Rect shape = ShapeBounds();
  return GetNode().ToWorld().Bounds({shape.min + offset, shape.max + offset});
}

void Collider::OnEnable() { Enabled().push_back(this); }
void Collider::OnDisable() { RemoveFirst(Enabled(), this); }

void PolygonCollider::FitTo(const Sprite* sprite) {
  points = sprite ? sprite->outline : std::vector<Vec2>();
  if (!sprite || !points.empty()) return;
  const Rect rect = sprite->Bounds();
  // The corners go round the rectangle, as ShapeContains joins each point to the next.
  points = {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
}

// Inside when a ray to the right crosses an odd number of edges.
bool PolygonCollider::ShapeContains(Vec2 point) const {
  bool inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    // An edge counts only when its ends lie on different sides of the point's height. This also
    // skips level edges, which would divide by zero below.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    // For the edge (0,0) to (4,4) and the point (0,1), the crossing is at x = 1, right of the
    // point, so `inside` flips.
    if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

Rect PolygonCollider::ShapeBounds() const {
  if (points.empty()) return {};
  // Starts from a real point, since an empty rectangle would pull the origin into the bounds.
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds = bounds.Union({point, point});
  return bounds;
}

}  // namespace tilenook
