/*
 * Keeps the enabled cameras in the order of enabling and maps between world units and screen
 * pixels. All the conversions go through the view rectangle, so they follow the node, size and
 * aspect as they are at the call.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/lifecycle.h"

namespace tilenook {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera& Camera::Main() {
  if (!enabledCameras.empty()) return *enabledCameras.back();
  // Outside the scene, where no search or scene change meets it.
  static Ref<Camera> fallback;
  if (!fallback) fallback = Lifecycle::SpecimenRoot().AddChild("Default Camera").Add<Camera>();
  return *fallback;
}

Rect Camera::View() const {
  // Twice the half height gives the full height: 5.625 with an aspect of 16:9 shows 20 by 11.25
  // units.
  return Rect::Around(GetNode().Position(),
                      Vec2(aspect > 0 ? aspect : Screen::Aspect(), 1) * (2 * orthographicSize));
}

float Camera::PixelsPerUnit() const { return Screen::Size().y / View().Height(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return View().At(screen / Screen::Size()); }

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Rect view = View();
  return (world - view.min) / view.Size() * Screen::Size();
}

Rect Camera::WorldToScreen(const Rect& world) const {
  return {WorldToScreen(world.min), WorldToScreen(world.max)};
}

void Camera::OnEnable() { enabledCameras.push_back(this); }
// Erasing from any position lets the latest camera still enabled take over.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace tilenook
