/*
 * Checks that nodes keep their place in the world or in their parent when moved between parents,
 * and that anchored rectangles follow a parent that changes size or pivot.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"

namespace tilenook {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST(Placement, ReparentingKeepsWorldOrLocalPlacement) {
  Node& turned = Node::Create("Turned");
  turned.SetLocalPosition({10, 0});
  turned.SetLocalRotation(90);
  turned.SetLocalScale(2);
  Node& node = Node::Create("Node");
  node.SetLocalPosition({1, 0});

  node.SetParent(turned, Keep::Local);
  // Doubled, (1, 0) becomes (2, 0); turned by 90 degrees it is (0, 2), and the parent adds (10,
  // 0).
  ExpectNear(node.Position(), {10, 2});
  turned.SetLocalPosition({20, 0});
  node.SetParent(nullptr, Keep::World);
  ExpectNear(node.LocalPosition(), {20, 2});
  ExpectNear(node.LocalScale(), {2, 2});
  EXPECT_EQ(node.LocalRotation(), 90);
  EXPECT_THROW(turned.SetParent(turned.AddChild("Child")), std::logic_error);
}

TEST(Placement, AnchoredRectanglesFollowTheirParent) {
  RectTransform& parent = Node::Create("Parent").GetRect().SetSize({200, 100});
  RectTransform& band = parent.GetNode().AddChild("Band").GetRect().Stretch({10, 10});
  RectTransform& corner = band.GetNode().AddChild("Corner").GetRect();
  corner.SetAnchor(Anchor::kTopRight)
      .SetPivot(Anchor::kTopRight)
      .SetSize({20, 20})
      .SetAnchoredPosition({-5, -5});

  parent.SetSize({400, 300});
  ExpectNear(band.Size(), {380, 280});
  // The band is 10 smaller on each side, so its top right is (190, 140), and the corner hangs 5
  // inside that.
  ExpectNear(corner.WorldRect().max, {185, 135});

  corner.GetNode().SetPosition({180, 135});
  parent.SetPivot(Anchor::kBottomLeft);
  ExpectNear(corner.AnchoredPosition(), {-10, -5});
  // The parent now spans (0, 0) to (400, 300) and the band ends at (390, 290), which puts the
  // corner at (380, 285).
  ExpectNear(corner.WorldRect().max, {380, 285});
}

}  // namespace
}  // namespace tilenook
