#pragma once

#include "engine/platform/date_time.h"

namespace tilenook {

// The device's clock and time zone: the one place where calendar time enters the game.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc) { return utc + UtcOffset(utc); }
  // How far local time is ahead of UTC at that moment.
  static TimeSpan UtcOffset(DateTime utc);

  // Replaces the device's clock and zone by a clock that moves only with the frames and with Advance.
  static void Simulate(DateTime utc, TimeSpan utcOffset = {});
  // Moves the simulated clock; the device's own clock is left alone.
  static void Advance(double seconds);
};

}  // namespace tilenook
