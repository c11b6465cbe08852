/*
 * Gives the distance between two bounds: 3 for 2 and 5, in either order.
 */
#pragma once

#include <cmath>

namespace tilenook {

struct FloatRange {
  float min = 0;
  float max = 0;

  float Interval() const { return std::abs(max - min); }
};

}  // namespace tilenook
