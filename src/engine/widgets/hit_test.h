#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/layers.h"

namespace tilenook {

// Finds what lies under world points, in the scene as it stands now. It needs no OpenGL.
class HitTest {
 public:
  // The node of the top-most graphic that catches a tap there, or null.
  Node* GraphicAt(Vec2 point) const;
  // The node of the collider there that is drawn furthest in front, or null.
  Node* ColliderAt(Vec2 point, Layers::Mask layers) const;

 private:
  DrawList list = CollectDrawItems();
};

}  // namespace tilenook
