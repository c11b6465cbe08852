/*
 * Recomputes camera sizes and canvas fits at the start and on every screen resize. CameraAspect
 * sets its value once, and Touchblocker follows the view only when UpdateTouchblocker is called.
 * Orthographic sizes are half of the height shown.
 */
#include "board/scene/screen_fitting.h"

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace tilenook {
namespace {

constexpr float kAspectTolerance = 0.01f;

float ReferenceAspect() { return ScreenCanvas::kReferenceSize.x / ScreenCanvas::kReferenceSize.y; }

}  // namespace

void CameraAspect::OnStart() { GetNode().Require<Camera>().aspect = ReferenceAspect(); }

void CameraFitScreen::OnCreate() {
  Screen::resized.Subscribe(*this, [this] { ComputeResolution(); });
  ComputeResolution();
}

void CameraFitScreen::ComputeResolution() const {
  const float aspect = Screen::Aspect();
  // At an aspect of 4:3 the height becomes 1.7778 * 11.25 / 1.3333 = 15, which keeps the width at
  // 20. At 2.4 the width would be 27, over maxWidth, so the height drops to 24.96 / 2.4 = 10.4.
  float height = aspect > targetAspect ? unitsSize : targetAspect * unitsSize / aspect;
  if (aspect * unitsSize > maxWidth) {
    height = maxWidth / aspect;
  } else if (unitsSize > maxHeight) {
    height = maxHeight;
  }
  GetNode().Require<Camera>().orthographicSize = height / 2;
}

void CameraOrtographicSizeMatchScreen::OnStart() {
  // Kept from before the first resize, so that later ones scale the original size and do not
  // compound.
  baseSize = GetNode().Require<Camera>().orthographicSize;
  Screen::resized.Subscribe(*this, [this] { ResizeCamera(); });
  ResizeCamera();
}

void CameraOrtographicSizeMatchScreen::ResizeCamera() const {
  const float ratio = 1 / Screen::Aspect();
  const bool tall = ratio >= 1 / ReferenceAspect() - kAspectTolerance;
  GetNode().Require<Camera>().orthographicSize = tall ? baseSize * ratio * ReferenceAspect() : baseSize;
}

void CanvasMatchScreen::OnStart() {
  Screen::resized.Subscribe(*this, [this] { UpdateCanvas(); });
  UpdateCanvas();
}

void CanvasMatchScreen::UpdateCanvas() const {
  const bool wide = Screen::Aspect() > ReferenceAspect();
  GetNode().Require<ScreenCanvas>().SetFit(wide != invert ? CanvasFit::Width : CanvasFit::Height);
}

void Touchblocker::UpdateTouchblocker() const {
  const Rect view = Camera::Main().View();
  GetNode().SetPosition(view.Center());
  GetNode().Require<BoxCollider>().size = view.Size();
}

}  // namespace tilenook
