#include "frame/clock/device_time_source.h"

#include <cmath>

#include "engine/platform/wall_clock.h"

namespace tilenook {
namespace {

constexpr double kToleratedSeconds = 1;

}  // namespace

void DeviceTimeSource::OnCreate() { clock->ReportServerTime(WallClock::UtcNow()); }

// The two part when the machine sleeps or its clock is set.
void DeviceTimeSource::OnUpdate() {
  const DateTime now = WallClock::UtcNow();
  if (std::abs((now - clock->SourceTime()).TotalSeconds()) > kToleratedSeconds) clock->ReportServerTime(now);
}

}  // namespace tilenook
