/*
 * Checks the safe area on each update and refits the rectangle when it has changed, for instance
 * after the screen is turned.
 */
#include "ui/panels/safe_area_panel.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "frame/core.h"

namespace tilenook {
namespace {

// As fractions of the screen.
const Rect kNotchedPortrait{{0, 0.04187192f}, {1, 0.04187192f + 0.9039409f}};
const Rect kNotchedLandscape{{0.054187194f, 0.056f}, {0.054187194f + 0.89162564f, 1}};

}  // namespace

void SafeAreaPanel::OnCreate() {
  GetNode().GetRect().Stretch();
  Refresh();
}

void SafeAreaPanel::Refresh() {
  if (const Rect area = GetSafeArea(); area != LastSafeArea) ApplySafeArea(area);
}

Rect SafeAreaPanel::GetSafeArea() {
  if (!Core::isDebugBuild || Sim == SimDevice::None) return Screen::SafeArea();
  // A square screen counts as landscape.
  const Rect& share = Screen::Width() < Screen::Height() ? kNotchedPortrait : kNotchedLandscape;
  return {share.min * Screen::Size(), share.max * Screen::Size()};
}

void SafeAreaPanel::ApplySafeArea(const Rect& area) {
  LastSafeArea = area;
  // Anchors are fractions of the screen, so pixels are divided by its size. On a screen 2000 high,
  // an area from y 100 to 1900 gives anchors 0.05 and 0.95.
  GetNode().GetRect().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
  Log::Info(fmt::format(
      "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", Name(),
      area.min.x, area.min.y, area.Width(), area.Height(), Screen::Width(), Screen::Height()));
}

}  // namespace tilenook
