#include "frame/device/device_change.h"

#include "engine/platform/screen.h"
#include "frame/core.h"

namespace tilenook {

void DeviceChange::OnStart() { resolution = Screen::Size(); }

void DeviceChange::OnUpdate() {
  const Vec2 before = std::exchange(resolution, Screen::Size());
  if (before != resolution) Core::Instance().onResolutionChanged.Raise();
}

}  // namespace tilenook
