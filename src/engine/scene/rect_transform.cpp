/*
 * Turns anchors, pivot and size delta into a node's local position and size. Setters store their
 * values and end in Place, which recomputes both and goes on to the children if the rectangle
 * changed.
 */
#include "engine/scene/rect_transform.h"

namespace tilenook {

void RectTransform::OnAttach() {
  GetNode().rect = this;
  Place(GetNode().LocalPosition());
}

// Whoever moves the node itself moves the anchored position along.
Vec2 RectTransform::AnchoredPosition() const {
  // If the node was placed at x 50 for anchored x 10 and has since moved to 57, this gives 17.
  return anchoredPosition + (GetNode().LocalPosition() - placedAt);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return Place(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  return Place(AnchoredPosition());
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  return Place(AnchoredPosition());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) { return Place(position); }

RectTransform& RectTransform::SetSize(Vec2 newSize) { return SetSizeDelta(newSize - AnchorBox().Size()); }

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // With margin 10 and pivot 0.5, Stretch gives sizeDelta -20 and position 10 - 10 = 0, which
  // centres the rectangle.
  return Place(min + sizeDelta * pivot);
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  anchorMin = Anchor::kBottomLeft;
  anchorMax = Anchor::kTopRight;
  return SetOffsets(margin, -margin);
}

void RectTransform::OnReparented(Keep keep) {
  if (keep == Keep::World) {
    // The new parent has another anchor box, so sizeDelta is worked out afresh; Node::SetParent
    // restores the world position afterwards.
    SetSize(size);
  } else {
    Place(AnchoredPosition());
  }
}

Rect RectTransform::AnchorBox() const {
  const RectTransform* outer = GetNode().parent->rect;
  if (!outer) return {};
  const Rect frame = outer->LocalRect();
  return {frame.At(anchorMin), frame.At(anchorMax)};
}

RectTransform& RectTransform::Place(Vec2 position) {
  const Rect box = AnchorBox();
  anchoredPosition = position;
  placedAt = box.At(pivot) + position;
  if (placedAt != GetNode().LocalPosition()) GetNode().SetLocalPosition(placedAt);

  size = box.Size() + sizeDelta;
  const Rect previous = std::exchange(childFrame, LocalRect());
  // Stops the descent where nothing changed: children depend on this rectangle, not on where the
  // node stands.
  if (previous == childFrame) return *this;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (RectTransform* child = GetNode().Child(i).rect) child->Place(child->AnchoredPosition());
  }
  onResized.Raise();
  return *this;
}

}  // namespace tilenook
