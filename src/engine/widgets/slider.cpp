/*
 * Keeps a value within a range and shows it by the anchors of a fill node. A press or drag is
 * turned into a fraction of the track and goes through SetValue, which clamps, redraws and
 * notifies.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/rect_transform.h"

namespace tilenook {

void Slider::SetFill(Node& node) {
  fill = node;
  node.GetRect().Stretch();
  Show();
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = newMax;
  SetValue(value);
  // SetValue returns early when the value stays the same, yet its share may differ: 5 is half of 0
  // to 10 but a quarter of 0 to 20.
  Show();
}

void Slider::SetValue(float newValue) {
  // Progress towards a target of nothing arrives as 0 / 0.
  const float clamped = std::isnan(newValue) ? min : std::max(min, std::min(newValue, max));
  if (std::exchange(value, clamped) == clamped) return;
  Show();
  onChanged.Raise(value);
}

void Slider::Show() {
  if (fill) fill->GetRect().SetAnchors(Anchor::kBottomLeft, OnAxis(axis, NormalizedValue(), 1));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The fill changes size with the value, so its parent serves as the measure.
  Node& track = fill ? *fill->Parent() : GetNode();
  const Rect range = track.GetRect().LocalRect();
  SetNormalizedValue(InverseLerp(Along(axis, range.min), Along(axis, range.max),
                                 Along(axis, track.WorldToLocal(event.position))));
}

}  // namespace tilenook
