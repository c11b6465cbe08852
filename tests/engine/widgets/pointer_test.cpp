/*
 * Checks which node receives a tap or pointer event when canvases, groups, masks and colliders
 * overlap. The fixture's button has no graphic of its own: a child image is hit and the event
 * climbs to the button, whose clicks are counted. Most tests change one thing in the scene and tap
 * again, and the same helper compares the pointer's prediction with what really happened. The
 * interface is asked first, and colliders get what it leaves.
 */
#include "engine/widgets/pointer.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"
#include "support/on_canvas.h"
#include "support/taps.h"

namespace tilenook {
namespace {

// Writes down what it hears as words in one string, so a single comparison covers both which
// events came and their order.
struct Recorder : Component, PointerHandler, SelectHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnSelect() override { heard += "select "; }
  void OnDeselect() override { heard += "deselect "; }

  std::string heard;
};

class PointerTest : public OnCanvas {
 protected:
  PointerTest() {
    Box(button.GetNode(), {200, 200}).Add<Image>();
    button.onClick.Subscribe(Forever(), [this] { ++clicks; });
  }

  // Also checks that the query agrees with the real tap.
  bool TapClicks(Vec2 point = {}) {
    // Asked before the tap, because the tap itself may change the scene.
    const bool predicted = Pointer::ReceiverAt(point) == &button.GetNode();
    const int before = clicks;
    TapAt(point);
    EXPECT_EQ(predicted, clicks > before);
    return clicks > before;
  }

  Node& panel = Box(root, {600, 600});
  Button& button = Box(panel, {200, 200}).Add<Button>();
  int clicks = 0;
};

TEST_F(PointerTest, EventsBubbleFromTheGraphicInOrder) {
  auto& recorder = button.GetNode().Add<Recorder>();
  MovePointerTo({0.5f, 0});
  TapAt({0.5f, 0});
  EXPECT_EQ(std::exchange(recorder.heard, ""), "enter select down up click ");

  PressAt({0.5f, 0});
  MovePointerTo({5, 0});
  ReleaseAt({5, 0});
  TapAt({5, 0});
  // There is no second "enter" or "select", since the pointer was still over the button and it was
  // still selected. Leaving while pressed gives "up" without a click, and the tap on empty space
  // then deselects.
  EXPECT_EQ(recorder.heard, "down exit up deselect ");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TheTopMostTargetInDrawingOrderTakesTheTap) {
  // A fully transparent image still takes taps. Being added to the root after the panel, it lies
  // on top.
  auto& cover = Box(root, {400, 400}).Add<Image>(Color::Clear());
  EXPECT_FALSE(TapClicks());
  EXPECT_FALSE(Pointer::IsTappable(button.GetNode()));

  auto& lift = button.GetNode().Add<Canvas>(kDefaultSortingLayer, 1);
  EXPECT_TRUE(TapClicks());
  lift.RemoveNow();
  EXPECT_FALSE(TapClicks());

  // The cover now spans -370 to 30 and hides the middle of the button, so TapPoint has to find a
  // spot in the strip from 30 to 100.
  cover.GetNode().SetLocalPosition({-170, 0});
  const auto point = Pointer::TapPoint(button.GetNode());
  ASSERT_TRUE(point);
  EXPECT_TRUE(TapClicks(*point));

  cover.tapTarget = false;
  EXPECT_TRUE(TapClicks());
  panel.SetLocalScale(0);
  EXPECT_FALSE(TapClicks());
}

TEST_F(PointerTest, TheNearestCanvasDecidesWhetherTapsArrive) {
  root.Require<Canvas>().receivesTaps = false;
  EXPECT_FALSE(TapClicks());
  EXPECT_FALSE(Pointer::IsOverInterface());

  // A canvas on the button itself overrides the root's setting, which is still off.
  auto& opening = button.GetNode().Add<Canvas>();
  EXPECT_TRUE(TapClicks());

  PressAt({});
  // Turned off in the middle of a press: the release must neither click nor leave the button
  // pressed, although the root accepts taps again.
  opening.receivesTaps = false;
  root.Require<Canvas>().receivesTaps = true;
  ReleaseAt({});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, AGroupSwallowsTapsOrLetsThemThrough) {
  Node& behind = Box(root, {900, 900});
  behind.Add<TapArea>();
  behind.SetAsFirstSibling();
  auto& group = panel.Add<CanvasGroup>();
  // Invisible does not mean untouchable: alpha has no say in whether taps arrive.
  group.alpha = 0;
  EXPECT_TRUE(TapClicks());

  // A group that is not interactable still stops the tap, so the node behind gets nothing until
  // blocksTaps is cleared.
  group.interactable = false;
  EXPECT_FALSE(TapClicks());
  EXPECT_NE(Pointer::HitAt({}), &behind);

  group.blocksTaps = false;
  EXPECT_EQ(Pointer::HitAt({}), &behind);
}

TEST_F(PointerTest, WhatAMaskHidesCannotBeTapped) {
  // The button now spans 2 to 4 while the panel ends at 3, so one tap point lies on either side of
  // the mask's edge.
  button.GetNode().SetLocalPosition({300, 0});
  auto& rectMask = panel.Add<RectMask>();
  EXPECT_TRUE(TapClicks({2.5f, 0}));
  EXPECT_FALSE(TapClicks({3.5f, 0}));

  rectMask.RemoveNow();
  EXPECT_TRUE(TapClicks({3.5f, 0}));
  panel.Add<Image>();
  panel.Add<Mask>();
  EXPECT_FALSE(TapClicks({3.5f, 0}));
}

TEST_F(PointerTest, ATapThatDestroysItsWindowStillCountsAsOnTheInterface) {
  struct Closer : Component, PointerHandler {
    explicit Closer(Node& window) : window(window) {}
    // The window contains this component, so the call destroys it as well and nothing may follow
    // that uses a member.
    void OnPointerDown(const PointerEvent&) override { window.DestroyNow(); }
    Node& window;
  };
  button.GetNode().Add<Closer>(panel);
  PressAt({});
  // The press hit the interface even though the target is gone, so the answer has to hold until
  // another frame has run.
  EXPECT_TRUE(Pointer::IsOverInterface());
  RunFrames();
  EXPECT_FALSE(Pointer::IsOverInterface());
  ReleaseAt({});
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, CollidersGetWhatTheInterfaceLeavesFrontFirstAndByLayer) {
  const auto piece = [](int order) -> Recorder& {
    Node& node = Node::Create("Piece");
    node.Add<SpriteRenderer>().sortingOrder = order;
    node.Add<BoxCollider>(Vec2{8, 8});
    return node.Add<Recorder>();
  };
  Recorder& front = piece(5);
  Recorder& back = piece(1);
  EXPECT_TRUE(TapClicks());
  // Outside the button, whose image ends at 1, but within both colliders, which reach to 4. The
  // higher sorting order wins and the piece behind hears nothing.
  TapAt({3, 0});
  EXPECT_EQ(front.heard, "enter select down up click ");
  EXPECT_EQ(back.heard, "");

  back.GetNode().layer = Layers::FromName("Open");
  // The mask leaves out the front piece altogether: it cannot be tapped, and it no longer shields
  // the one behind.
  Pointer::SetEventMask(Layers::MaskOf("Open"));
  EXPECT_FALSE(Pointer::IsTappable(front.GetNode()));
  TapAt({3, 0});
  EXPECT_EQ(back.heard, "enter select down up click ");
}

}  // namespace
}  // namespace tilenook
