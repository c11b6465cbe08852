/*
 * Gives the time and the zone offset from the system, or from a simulated clock once one has been
 * set; each call looks at the optional to choose.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace tilenook {
namespace {

struct SimulatedClock {
  DateTime start;
  TimeSpan utcOffset;
  double elapsed = 0;  // Kept in seconds: a frame is not a whole number of milliseconds.
};

std::optional<SimulatedClock> simulated;

}  // namespace

DateTime WallClock::UtcNow() {
  // Adding the running total to a fixed start keeps the rounding of single frames from piling up.
  if (simulated) return simulated->start.AddSeconds(simulated->elapsed);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
  if (simulated) return simulated->utcOffset;
  const std::time_t seconds = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  // A moment that the system cannot convert gets no offset, so local time equals UTC.
  if (localtime_r(&seconds, &local) == nullptr) return {};
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void WallClock::Simulate(DateTime utc, TimeSpan utcOffset) { simulated = SimulatedClock{utc, utcOffset}; }

void WallClock::Advance(double seconds) {
  if (simulated) simulated->elapsed += seconds;
}

}  // namespace tilenook
