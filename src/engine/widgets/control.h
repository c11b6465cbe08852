#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/pointer.h"

namespace tilenook {

// The base of what the player operates. It is tapped through any graphic on or under its node. While
// pressed it is drawn a little smaller; the node's own scale is left alone, free for tweens.
class Control : public DrawModifier, public PointerHandler, public SelectHandler {
 public:
  // Also false while disabled or in a canvas group that is not interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }

  void Modify(DrawState& state) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool interactable = true;  // Off: swallows taps without reacting.
  bool squashes = true;

 protected:
  virtual void OnPressChanged() {}
  void OnAttach() override;
  void OnDisable() override;

 private:
  void SetPressed(bool down);
  float Squash() const;

  bool pressed = false;
  double changedAt = -1;
};

}  // namespace tilenook
