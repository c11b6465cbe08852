#pragma once

#include "engine/core/event.h"
#include "engine/widgets/axis.h"
#include "engine/widgets/control.h"

namespace tilenook {

// A value in a range, shown by a fill. With `interactable` off it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  explicit Slider(Axis axis = Axis::Horizontal) : axis(axis) { squashes = false; }

  // The fill is stretched from the left or bottom of its parent.
  void SetFill(Node& node);
  Node* Fill() const { return fill.Get(); }

  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float newMin, float newMax);

  float Value() const { return value; }
  // Clamps to the range and raises `onChanged` when the value changes.
  void SetValue(float newValue);
  float NormalizedValue() const { return InverseLerp(min, max, value); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(min, max, fraction)); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> onChanged;

 private:
  void Show();

  Axis axis;
  float min = 0;
  float max = 1;
  float value = 0;
  Ref<Node> fill;
};

}  // namespace tilenook
