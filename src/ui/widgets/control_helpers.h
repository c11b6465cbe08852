#pragma once

#include "engine/scene/component.h"

namespace tilenook {

class Dropdown;

// Pulses its node while enabled, to ask for a press.
class TweenButtonScale : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

// Beside a button: the back key clicks it, whatever else is open.
class AndroidBackButton : public Component {
  void OnUpdate() override;
};

// Closes a drop-down when the player presses outside this node's rectangle.
class AutoHideDropdownIfClickOutside : public Component {
 public:
  explicit AutoHideDropdownIfClickOutside(Dropdown& dropdown);

 private:
  void OnUpdate() override;

  Ref<Dropdown> dropdown;
};

}  // namespace tilenook
