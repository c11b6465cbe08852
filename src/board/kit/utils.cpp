/*
 * Builds a wait that remembers since when its predicate has been true. One false answer clears
 * that time, so the delay starts anew.
 */
#include "board/kit/utils.h"

#include <optional>

#include "engine/core/frame_time.h"

namespace tilenook {

Wait WaitWithDelay(std::function<bool()> predicate, float delay) {
  return WaitUntil([predicate = std::move(predicate), delay, lastTrue = std::optional<double>()]() mutable {
    if (!predicate()) {
      lastTrue.reset();
      return false;
    }
    if (!lastTrue) lastTrue = Time::Now();
    return *lastTrue + delay < Time::Now();
  });
}

}  // namespace tilenook
