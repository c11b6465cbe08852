#pragma once

#include "engine/platform/wall_clock.h"

namespace tilenook {

// Grants access at most once in a span of clock time, to slice long work over frames.
class DelayedAccess {
 public:
  DelayedAccess(float delay, bool fromThisMoment) : timeSpan(TimeSpan::FromSeconds(delay)) {
    if (fromThisMoment) ResetTimer();
  }

  bool GetAccess() {
    if (WallClock::UtcNow() < nextTime) return false;
    ResetTimer();
    return true;
  }

  void ResetTimer() { nextTime = WallClock::UtcNow() + timeSpan; }

 private:
  TimeSpan timeSpan;
  DateTime nextTime;
};

}  // namespace tilenook
