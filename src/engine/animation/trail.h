#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace tilenook {

// A soft ribbon along the way its node has come, in `color`. It narrows and fades towards its tail.
class Trail : public Drawable {
 public:
  explicit Trail(float time = 0.3f, float width = 0.3f);

  // Call it after moving the node to where it should begin.
  void Clear() { points.clear(); }
  void Draw(Painter& painter) override;
  bool IsBlank() const override { return points.size() < 2; }

  float time;   // how many seconds a stretch of it lasts
  float width;  // at the head, in world units

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

  std::vector<Point> points;  // tail first
};

}  // namespace tilenook
