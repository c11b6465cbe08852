#pragma once

#include <vector>

#include "board/kit/i_live_content.h"
#include "board/kit/int2.h"

namespace tilenook {

// Shapes the MeshRenderer on its node to a set of cells: their area, strips along their outline, and outer
// and inner corners. Renderers on child nodes are further skins of the same shape.
//
// The mesh's `pattern` fills the area, unless the skin is an outline alone. Its `pieces` sprite is 6 by 3
// tiles, a tile being as wide as a strip: the left half shows an island of 3 by 3, and the middle of the
// right half a hole of 2 by 2 (M3/board.svg).
class SlotRenderer final : public ILiveContent {
 public:
  // One length for each side, in cells.
  struct Margins {
    static Margins All(float length) { return {length, length, length, length}; }
    float Of(Side side) const;

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  void Rebuild(const std::vector<int2>& slots);

  Margins offset;         // how far the area's outline is pulled inward
  Margins size;           // the thickness of the strips outside it; 0 for none
  bool fillsArea = true;  // false for an outline alone, such as a shadow, which then costs no fill within
};

}  // namespace tilenook
