/*
 * Lets layout code serve both directions: Along and Across take a vector apart by axis, and OnAxis
 * puts the two lengths back together.
 */
#pragma once

#include "engine/core/maths.h"

namespace tilenook {

enum class Axis { Horizontal, Vertical };

inline float Along(Axis axis, Vec2 vector) { return axis == Axis::Horizontal ? vector.x : vector.y; }
inline float Across(Axis axis, Vec2 vector) { return axis == Axis::Horizontal ? vector.y : vector.x; }

inline Vec2 OnAxis(Axis axis, float along, float across) {
  return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

}  // namespace tilenook
