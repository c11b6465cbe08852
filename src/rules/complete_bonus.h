#pragma once

#include "board/kit/i_live_content.h"

namespace tilenook {

// What happens to the moves that are left when a level's goals are reached.
class CompleteBonus : public ILiveContent {
 public:
  // One round. The board settles after it, and it runs again until it is complete.
  virtual Routine Logic() = 0;
  virtual bool IsComplete() const = 0;
};

}  // namespace tilenook
