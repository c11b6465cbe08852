#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace tilenook {

class ClipPlayer;
class Image;

// The designer's plan of the room, on a scroll that unrolls over it.
class SketchScroll : public Component {
 public:
  static SketchScroll& Create(Node& canvas);

  void SetSketch(SpriteRef picture);
  Routine Unroll();
  Routine RollUp();
  // Shows the plan for a few seconds.
  Routine RollSketch();

  bool isAnimatingSketch = false;

 private:
  Ref<Image> sketch;
  Ref<ClipPlayer> sketchRollAnimator;
};

}  // namespace tilenook
