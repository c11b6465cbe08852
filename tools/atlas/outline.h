#pragma once

#include <vector>

#include "picture.h"

namespace tilenook::atlas {

struct Point {
  int x = 0;
  int y = 0;
};
using Polygon = std::vector<Point>;

// Coarse polygons around the solid parts of a picture, for taps. Pieces that stand apart (a pair of
// curtains) get a polygon each; soft shadows are left out.
std::vector<Polygon> TraceOutline(const Picture& picture);

}  // namespace tilenook::atlas
