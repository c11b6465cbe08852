#pragma once

#include <string>
#include <vector>

#include "board/kit/int2.h"

namespace tilenook {

// A rectangle of cells. All four bounds are inclusive.
struct area {
  int2 position;  // the lower left cell
  int2 size;

  int Left() const { return position.x; }
  int Down() const { return position.y; }
  int Right() const { return position.x + size.x - 1; }
  int Up() const { return position.y + size.y - 1; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }

  bool IsItInclude(int2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Down() && p.y <= Up(); }

  // Column by column, each from the bottom.
  std::vector<int2> GetPoints() const {
    std::vector<int2> points;
    for (int x = Left(); x <= Right(); ++x) {
      for (int y = Down(); y <= Up(); ++y) points.push_back({x, y});
    }
    return points;
  }

  std::string ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }
  bool operator==(const area&) const = default;
};

}  // namespace tilenook
