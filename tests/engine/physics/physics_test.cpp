/*
 * Tests picking by point on still colliders, then a small machine of two hinged bodies in motion.
 * The fixture builds a motor-driven wheel and a pointer under one window node, and counts the
 * contacts between them in ticks. Tests set the motor, let frames run and read the result from the
 * nodes' rotation and position, which the simulation and the test both write.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/rect_transform.h"
#include "support/frames.h"

namespace tilenook {
namespace {

TEST(Collider, PicksByShapeTransformAndLayer) {
  Node& node = Node::Create("Corner piece");
  node.SetLocalPosition({10, 0});
  node.SetLocalScale(2);
  auto& shape = node.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // The point is taken back through the node's transform: (13 - 10) / 2 and 1 / 2 give (1.5, 0.5),
  // inside the lower arm of the L.
  EXPECT_EQ(Collider::Pick({13, 1}), &shape);
  EXPECT_EQ(Collider::Pick({13, 3}), nullptr);  // in the notch
  EXPECT_EQ(shape.Bounds(), (Rect{{10, 0}, {14, 4}}));
  EXPECT_EQ(Collider::Pick({13, 1}, Layers::MaskOf("Other")), nullptr);
  shape.SetEnabled(false);
  EXPECT_EQ(Collider::Pick({13, 1}), nullptr);
}

TEST(Collider, InterfaceCoversTheWorldAndNothingIsPickedAtScaleZero) {
  Node& dimmer = Node::Create("Dimmer");
  dimmer.GetRect();
  auto& cover = dimmer.Add<BoxCollider>(Vec2(20, 20));
  auto& cell = Node::Create("Cell").Add<CircleCollider>();
  EXPECT_THAT(Collider::PickAll({0, 0.4f}), testing::ElementsAre(&cover, &cell));
  dimmer.SetLocalScale(0);
  // At scale zero the cover has no area left and its transform cannot be inverted, so the cell
  // beneath has to be found.
  EXPECT_EQ(Collider::Pick({0, 0.4f}), &cell);
}

// A wheel with eight pegs, and a pointer that hangs into their way.
class WheelTest : public testing::Test {
 protected:
  WheelTest() {
    wheel.Add<RigidBody>();
    // Pegs sit at 67.5 and 112.5 degrees, so the pointer at 90 starts between two. Its tip reaches
    // down to 3.8 - 0.9 = 2.9, where a peg of radius 0.1 at distance 3 begins.
    for (int i = 0; i < 8; ++i)
      wheel.Add<CircleCollider>(0.1f).offset = DirectionOf(22.5f + 45.0f * i) * 3.0f;
    pointer.SetLocalPosition({0, 3.8f});
    pointer.Add<RigidBody>().mass = 0.05f;
    pointer.Add<HingeJoint>().limits = {-75, 26};
    auto& tip = pointer.Add<PolygonCollider>(std::vector<Vec2>{{-0.2f, 0}, {0, -0.9f}, {0.2f, 0}});
    // Contacts with anything but the wheel's node add nothing.
    tip.onContact.Subscribe(wheel, [this](Collider& peg) { ticks += &peg.GetNode() == &wheel; });
  }

  // The order of these members matters: the window has to exist before its children, and the wheel
  // before its axle.
  Node& window = Node::Create("Window");
  Node& wheel = window.AddChild("Wheel");
  Node& pointer = window.AddChild("Pointer");
  HingeJoint& axle = wheel.Add<HingeJoint>();
  int ticks = 0;
};

TEST_F(WheelTest, MotorTurnsClockwiseAndPegsFlickThePointerWithinItsLimits) {
  axle.motor = {.speed = 90, .maxTorque = 5000};
  RunSeconds(1);
  // A positive motor speed turns clockwise while rotation counts the other way, so 90 degrees in
  // one second read as 360 - 90 = 270.
  EXPECT_NEAR(wheel.Rotation(), 270, 2);
  EXPECT_GE(ticks, 2);

  axle.motor = {.speed = 500, .maxTorque = 500};
  float widest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    // Rotation may come as 0 to 360; the remainder maps it to -180 to 180, so that a slight swing
    // back, such as 350, counts as -10 and not as the widest. The joint's limit of -75 appears
    // here as +75.
    widest = std::max(widest, std::remainder(pointer.Rotation(), 360.0f));
  }
  EXPECT_NEAR(widest, 75, 8);
  EXPECT_GE(ticks, 8);  // at full speed the pointer flies over most pegs
  EXPECT_EQ(wheel.Position(), Vec2(0, 0));
}

TEST_F(WheelTest, FollowsItsNodesAndFrozenTime) {
  // With speed zero the motor acts as a brake that holds the wheel where the node is put.
  axle.motor = {.speed = 0, .maxTorque = 500};
  window.SetLocalScale(0);
  RunFrames(5);
  window.SetLocalScale(1);
  window.SetLocalPosition({5, 5});
  // 135 is three steps of 45 degrees, so the pegs stand around the pointer just as they did at the
  // start.
  wheel.SetRotation(135);
  RunSeconds(1);
  EXPECT_EQ(wheel.Position(), Vec2(5, 5));
  EXPECT_NEAR(wheel.Rotation(), 135, 0.01f);

  axle.motor->speed = 90;
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_NEAR(wheel.Rotation(), 135, 0.01f);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_GE(ticks, 2);
}

TEST_F(WheelTest, ContactListenerMayDestroyBothBodies) {
  pointer.Require<Collider>().onContact.Subscribe(window, [this](Collider&) { window.DestroyNow(); });
  axle.motor = {.speed = 500, .maxTorque = 500};
  RunSeconds(2);
  // The counting listener was subscribed first and still hears the contact that destroys the
  // window. Nothing but ticks may be read now, as the node references no longer refer to living
  // nodes.
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace tilenook
