#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace tilenook {

// Shades its rectangle, all but the holes. It catches no taps, and without a hole it shows nothing.
class Spotlight : public Graphic {
 public:
  Spotlight() { tapTarget = false; }

  void Draw(Painter& painter) override;

  std::vector<Rect> holes;  // in the node's space; they may overlap

 private:
  void DrawStrip(Painter& painter, const Rect& strip) const;
};

}  // namespace tilenook
