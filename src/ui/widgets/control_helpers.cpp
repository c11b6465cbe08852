/*
 * Small components that act on their own node or a drop-down from the engine's enable, disable and
 * update calls.
 */
#include "ui/widgets/control_helpers.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "frame/utilities/interface.h"

namespace tilenook {

void TweenButtonScale::OnEnable() { Utilities::TweenPunchScaleButton(GetNode()); }

void TweenButtonScale::OnDisable() {
  // Stopped mid-pulse, the button would grow a little with every showing.
  if (KillTweens(GetNode())) GetNode().SetLocalScale(1);
}

void AndroidBackButton::OnUpdate() {
  // Raises the button's own click event, so its subscribers run as they do for a tap.
  if (Input::ConsumeBack()) GetNode().Require<Button>().onClick.Raise();
}

AutoHideDropdownIfClickOutside::AutoHideDropdownIfClickOutside(Dropdown& dropdown) : dropdown(dropdown) {}

void AutoHideDropdownIfClickOutside::OnUpdate() {
  // Tested on each frame of a hold, so dragging out of the rectangle hides the list too.
  if (!Input::PointerHeld()) return;
  const Vec2 pointer = Camera::Main().ScreenToWorld(Input::PointerPosition());
  if (!GetNode().GetRect().WorldRect().Contains(pointer)) dropdown->Hide();
}

}  // namespace tilenook
