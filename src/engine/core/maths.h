#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace tilenook {

// x runs right and y up. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Halves round to even.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

// Exactly `to` at t = 1. t is not clamped.
template <typename T>
T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

// Where value lies between from (0) and to (1), clamped.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// The zero vector stays zero.
inline Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec2{};
}

// One call gives both, bit for bit as the cosine and the sine apart would, with less work: a particle system
// asks for one for each turned particle that it draws.
inline Vec2 DirectionOf(float degrees) {
  Vec2 direction;
  ::sincosf(ToRadians(degrees), &direction.y, &direction.x);
  return direction;
}
inline float AngleOf(Vec2 direction) { return ToDegrees(std::atan2(direction.y, direction.x)); }

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  // The point at these fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // The rectangle between two such points, whose edges at 0 and 1 are exactly this one's.
  Rect Part(const Rect& fractions) const {
    return {glm::mix(min, max, fractions.min), glm::mix(min, max, fractions.max)};
  }

  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Inline, as a particle system makes one for each particle that it draws.
  static Affine From(Vec2 position, float rotation, Vec2 scale) {
    return Turned(position, RightOf(rotation), scale);
  }
  // The same, for the direction that `rotation` gives the x axis, found once.
  static Vec2 RightOf(float rotation) { return rotation == 0 ? Vec2{1, 0} : DirectionOf(rotation); }
  static Affine Turned(Vec2 position, Vec2 right, Vec2 scale) {
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  Vec2 Point(Vec2 point) const { return origin + Vector(point); }
  Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The smallest rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  // A transform that is scaled to nothing has no inverse; everything then maps to the origin.
  Affine Inverse() const;

  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace tilenook
