#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/routine/routine.h"

namespace tilenook {

// Lets a routine wait for a callback: hand Callback() to the work, then co_await this. The callback may
// come at once, or after the routine has ended.
class Completion {
 public:
  Action Callback() const {
    return [flag = isDone] { *flag = true; };
  }
  bool IsDone() const { return *isDone; }
  Wait operator co_await() const {
    return WaitUntil([flag = isDone] { return *flag; });
  }

 private:
  std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

}  // namespace tilenook
