#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/node.h"

namespace tilenook {

// Fractions of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace Anchor

// The rectangle of an interface node. Two anchors mark a box in the parent's rectangle; the size is
// that box plus SizeDelta, and the node's position is the pivot. Changes reach all children at once.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 SizeDelta() const { return sizeDelta; }
  Vec2 AnchoredPosition() const;
  Vec2 Size() const { return size; }

  // Each setter keeps the other values, and so may move the rectangle.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  RectTransform& SetPivot(Vec2 newPivot);
  RectTransform& SetSizeDelta(Vec2 delta);
  RectTransform& SetAnchoredPosition(Vec2 position);
  // The full size, whatever the anchors.
  RectTransform& SetSize(Vec2 newSize);

  // The corners, measured from the corners of the anchor box.
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, less a margin on each side.
  RectTransform& Stretch(Vec2 margin = {});

  Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }
  Rect WorldRect() const { return GetNode().ToWorld().Bounds(LocalRect()); }

  Event<> onResized;

 private:
  friend class Node;

  void OnAttach() override;
  void OnReparented(Keep keep);
  Rect AnchorBox() const;
  RectTransform& Place(Vec2 position);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 size{100, 100};
  Vec2 anchoredPosition;
  Vec2 placedAt;    // the local position that anchoredPosition stands for
  Rect childFrame;  // the rectangle that the children were last placed in
};

}  // namespace tilenook
