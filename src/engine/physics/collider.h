#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tilenook {

struct Sprite;

// A shape in its node's own space. While enabled it can be picked; on or under a RigidBody it also collides.
class Collider : public Component {
 public:
  // The enabled colliders at a world point on those node layers: those of interface nodes first, and
  // otherwise the most recently enabled first. Pick gives the first, or null.
  static std::vector<Collider*> PickAll(Vec2 point, Layers::Mask layers = Layers::kAll);
  static Collider* Pick(Vec2 point, Layers::Mask layers = Layers::kAll);

  bool Contains(Vec2 worldPoint) const;
  // The upright world rectangle around it.
  Rect Bounds() const;

  Vec2 offset;
  Event<Collider&> onContact;  // when it begins to touch another body's collider

 protected:
  // Both are measured from the offset.
  virtual bool ShapeContains(Vec2 point) const = 0;
  virtual Rect ShapeBounds() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

  Vec2 size;

 private:
  bool ShapeContains(Vec2 point) const override { return ShapeBounds().Contains(point); }
  Rect ShapeBounds() const override { return Rect::Around({}, size); }
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

 private:
  bool ShapeContains(Vec2 point) const override { return glm::length(point) <= radius; }
  Rect ShapeBounds() const override { return Rect::Around({}, Vec2(2 * radius)); }
};

// Any polygon can be picked. One that collides must be convex, with at most eight points.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {}) : points(std::move(points)) {}

  // Takes the sprite's outline, or its rectangle when it has none. Null leaves nothing to pick.
  void FitTo(const Sprite* sprite);

  std::vector<Vec2> points;

 private:
  bool ShapeContains(Vec2 point) const override;
  Rect ShapeBounds() const override;
};

}  // namespace tilenook
