#pragma once

#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/canvas.h"

namespace tilenook {

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

// A 16:9 screen with one canvas, on which 100 units are one world unit and 64 pixels.
class OnCanvas : public testing::Test {
 protected:
  OnCanvas() {
    Screen::SetSize(1280, 720);
    root.Add<ScreenCanvas>();
  }

  static Node& Box(Node& parent, Vec2 size, Vec2 position = {}) {
    Node& node = parent.AddChild("Box");
    node.GetRect().SetSize(size).SetAnchoredPosition(position);
    return node;
  }

  Node& root = Node::Create("Canvas");
};

}  // namespace tilenook
