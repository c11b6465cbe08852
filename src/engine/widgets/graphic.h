#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace tilenook {

// The base of what an interface node shows. It fills the node's rectangle and sorts with its canvas.
class Graphic : public Drawable {
 public:
  Graphic() { followsCanvas = true; }

  RectTransform& GetRect() const { return GetNode().GetRect(); }
  Rect LocalBounds() const override { return GetRect().LocalRect(); }

  bool tapTarget = true;  // Off: taps pass through.

 protected:
  void OnAttach() override { GetRect(); }
};

// A rectangle that catches taps and shows nothing.
class TapArea : public Graphic {
 public:
  void Draw(Painter& /*painter*/) override {}
};

}  // namespace tilenook
