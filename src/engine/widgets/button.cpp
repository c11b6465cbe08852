/*
 * Raises onClick only while the button is interactable, and overrides the face's sprite for as
 * long as it is pressed.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/image.h"

namespace tilenook {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPressChanged() {
  if (Image* image = face ? face.Get() : GetNode().Get<Image>()) {
    image->overrideSprite = IsPressed() ? pressedSprite : nullptr;
  }
}

}  // namespace tilenook
