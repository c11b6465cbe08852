#include "content/effects/lightning_arc.h"

#include "content/effects/strike_effect.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr float kSegmentLength = 0.5f;
constexpr float kJitter = 0.19f;
constexpr float kGlowWidth = 0.4f;
constexpr float kCoreWidth = 0.19f;
constexpr double kFlickersPerSecond = 22;

// Sets the points of a zigzag, drawn from a stream of its own, as drawing must not change the game.
void Zigzag(Vec2 from, Vec2 to, Vec2 across, Random random, std::vector<Vec2>& points) {
  const int segments = std::max(2, CeilToInt(glm::distance(from, to) / kSegmentLength));
  points.assign({from});
  for (int i = 1; i < segments; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(Lerp(from, to, share) + across * random.Range(-kJitter, kJitter));
  }
  points.push_back(to);
}

// Sends the ribbon's quads in one call. Every arc draws through this one list, which stays in the cache and
// allocates nothing once it has grown; drawing happens on the main thread alone.
void DrawRibbon(Painter& painter, const Sprite& beam, const std::vector<Vec2>& points, Vec2 halfWidth) {
  static std::vector<Vertex> corners;
  const Vec2 low = beam.uv.At({0.5f, 0});
  const Vec2 high = beam.uv.At({0.5f, 1});
  corners.resize(4 * (points.size() - 1));  // Written in place, which costs less than a quad at a time.
  Vertex* next = corners.data();
  for (size_t i = 1; i < points.size(); ++i) {
    *next++ = {points[i - 1] - halfWidth, low};
    *next++ = {points[i] - halfWidth, low};
    *next++ = {points[i] + halfWidth, high};
    *next++ = {points[i - 1] + halfWidth, high};
  }
  painter.Quads(beam.texture.get(), corners);
}

}  // namespace

LightningArc::LightningArc() : beam(Resources::LoadSprite("M3/effects/beam")) {}

void LightningArc::OnCreate() {
  // Each arc flickers in a pattern of its own, in the order in which the game makes them appear: the slot of
  // its object would depend on what was built before it, such as the board's spares.
  static uint64_t arcsMade = 0;
  seed = ++arcsMade;
}

void LightningArc::Draw(Painter& painter) {
  const Vec2 from = GetNode().GetInParents<StrikeEffect>()->startPosition;
  const Vec2 to = GetNode().Position();
  const Vec2 along = Normalized(to - from);
  const Vec2 across{-along.y, along.x};
  const auto flicker = static_cast<uint64_t>(Time::Now() * kFlickersPerSecond);
  Zigzag(from, to, across, Random(seed << 32 | flicker), points);

  painter.SetTransform({});
  DrawRibbon(painter, *beam, points, across * (kGlowWidth / 2));
  painter.KeepOnlyAlpha();
  DrawRibbon(painter, *beam, points, across * (kCoreWidth / 2));
}

}  // namespace tilenook
