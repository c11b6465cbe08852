#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/widgets/control.h"

namespace tilenook {

class Image;

// A control that is clicked.
class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;

  SpriteRef pressedSprite;  // Optional: what `face` shows while the button is pressed.
  Ref<Image> face;          // When unset, the image on the button's own node.

 protected:
  void OnPressChanged() override;
};

}  // namespace tilenook
