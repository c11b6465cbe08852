#pragma once

#include "engine/widgets/graphic.h"

namespace tilenook {

// Cuts drawing and taps on and under its node to the node's rectangle. Cheaper than a Mask.
class RectMask : public DrawModifier {
 public:
  void Modify(DrawState& state) override { state.ClipTo(GetNode().GetRect().WorldRect()); }

 protected:
  void OnAttach() override { GetNode().GetRect(); }
};

// Cuts drawing under its node to the shape of the node's graphic, and taps to its rectangle. Set the
// graphic's `maskOnly` to hide the shape itself.
class Mask : public DrawModifier {
 public:
  void Modify(DrawState& state) override {
    auto* shape = GetNode().Get<Graphic>();
    if (shape && shape->IsEnabled()) state.masks.push_back(shape);
  }
};

}  // namespace tilenook
