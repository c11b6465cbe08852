#include "engine/animation/trail.h"

#include <algorithm>

#include "engine/animation/soft_dot.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace {

constexpr float kShortestStep = 0.02f;
// A trail takes room for a point a frame over its time at this rate when it begins.
constexpr float kUsualFramesPerSecond = 60;

// What Draw sends. Every trail draws through this list, which stays in the cache and allocates nothing once
// it has grown; drawing happens on the main thread alone.
std::vector<Painter::Cut> cuts;

}  // namespace

void Trail::OnLateUpdate() {
  const float seconds = Time::Delta();
  for (Point& point : points) point.age += seconds;
  std::erase_if(points, [this](const Point& point) { return point.age >= time; });
  const Vec2 head = GetNode().Position();
  if (points.empty() || glm::distance(points.back().position, head) >= kShortestStep) {
    // At once, as a blast starts dozens of trails, and growing each a point at a time cost more than the
    // rest of their updates.
    if (points.capacity() == 0)
      points.reserve(static_cast<size_t>(std::max(CeilToInt(time * kUsualFramesPerSecond), 0)) + 1);
    points.push_back({head});
  }
}

// Each point is a cut through the middle of the dot; the head gets its front half as a cap.
void Trail::Draw(Painter& painter) {
  const int last = Count(points) - 1;
  if (last < 1) return;
  // A cut for each point and one for the cap, written into room made at once.
  cuts.resize(static_cast<size_t>(last + 2));
  Painter::Cut* next = cuts.data();
  const auto addCut = [&](Vec2 center, Vec2 ahead, float u, float alpha) {
    const Vec2 side(-ahead.y, ahead.x);
    *next++ = {center - side, center + side, u, Color().WithAlpha(alpha)};
  };
  for (int i = 0; i <= last; ++i) {
    const float life = i == 0 ? 0 : 1 - points[i].age / time;
    const Vec2 heading =
        Normalized(points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position);
    const Vec2 ahead = heading * (width * life / 2);
    addCut(points[i].position, ahead, 0.5f, life);
    if (i == last) addCut(points[i].position + ahead, ahead, 1, life);
  }
  painter.SetTransform({});
  painter.Ribbon(SoftDot().texture.get(), cuts);
}

}  // namespace tilenook
