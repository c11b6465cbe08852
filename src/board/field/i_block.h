#pragma once

#include "board/field/i_slot_content.h"

namespace tilenook {

// A content that lies over a cell's chip and takes its hits. A cell has at most one.
class IBlock : public ISlotContent {
 public:
  virtual bool CanItContainChip() const { return true; }
};

}  // namespace tilenook
