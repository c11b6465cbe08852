#pragma once

#include "engine/core/event.h"
#include "engine/widgets/control.h"

namespace tilenook {

// A control that a click switches on and off.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : on(on) {}

  bool IsOn() const { return on; }
  // Raises `onChanged` when the state changes; ShowOn does not.
  void SetOn(bool value);
  void ShowOn(bool value);
  // Optional: a node that is active exactly while the toggle is on.
  void SetCheckmark(Node& node);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onChanged;

 private:
  bool on;
  Ref<Node> checkmark;
};

}  // namespace tilenook
