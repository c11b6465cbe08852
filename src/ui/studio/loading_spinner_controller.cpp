/*
 * Turns an image a little each frame while loading, and does nothing when no image was found.
 */
#include "ui/studio/loading_spinner_controller.h"

#include "engine/core/frame_time.h"

namespace tilenook {

void LoadingSpinnerController::OnCreate() {
  const Node* child = GetNode().Find("img_spinner");
  if (!imgSpinner && child) imgSpinner = child->Get<Image>();
}

void LoadingSpinnerController::OnUpdate() {
  if (!isLoading || !imgSpinner) return;
  Node& picture = imgSpinner->GetNode();
  // At 180 degrees a second, a frame of 1/60 s takes off 3 degrees; fmod keeps the angle from
  // growing without end.
  picture.SetLocalRotation(std::fmod(picture.LocalRotation() - spinnerSpeed * Time::Delta(), 360.0f));
}

}  // namespace tilenook
