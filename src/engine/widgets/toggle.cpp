/*
 * Holds an on or off state and mirrors it on an optional checkmark; a click goes through SetOn,
 * which notifies listeners after the state is stored.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/node.h"

namespace tilenook {

void Toggle::SetOn(bool value) {
  if (value == on) return;
  ShowOn(value);
  onChanged.Raise(value);
}

void Toggle::ShowOn(bool value) {
  on = value;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetCheckmark(Node& node) {
  checkmark = node;
  ShowOn(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetOn(!on);
}

}  // namespace tilenook
