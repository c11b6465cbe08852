/*
 * Compares the screen size with the previous frame's and, on a change, raises Core's event, the
 * resolution event and, if portrait flipped, the orientation event, in that order.
 */
#include "frame/device/device_change.h"

#include "engine/platform/screen.h"
#include "frame/core.h"

namespace tilenook {
namespace {

// A square counts as landscape.
bool IsPortrait(Vec2 size) { return size.y > size.x; }

}  // namespace

void DeviceChange::OnStart() { resolution = Screen::Size(); }

void DeviceChange::OnUpdate() {
  const Vec2 before = std::exchange(resolution, Screen::Size());
  if (before == resolution) return;
  Core::Instance().onResolutionChanged.Raise();
  OnResolutionChange.Raise();
  if (IsPortrait(before) != IsPortrait(resolution)) OnOrientationChange.Raise();
}

}  // namespace tilenook
