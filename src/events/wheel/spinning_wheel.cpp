/*
 * Builds the wheel out of physics bodies and turns it to a chosen slot. SpinTo speeds the hinge's
 * motor up, holds full speed, lets RunDown slow it over about three turns, and finally tweens the
 * disc exactly onto the slot. Drive sets the motor and the velocity field together, so the field
 * is the speed asked for, not the one measured on the disc.
 */
#include "events/wheel/spinning_wheel.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "events/wheel/fortune_wheel.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float SPINNING_MAX_VELOCITY = 500;
constexpr float kFullSpeedSeconds = 2;
constexpr float kRunDownDegrees = 1080;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFinalTurnSeconds = 1;
constexpr float kPauseCheckSeconds = 0.1f;

// The motor's torque is only as large as its speed, so both bodies are very light.
constexpr float kDiscMass = 0.02f;
constexpr float kPointerMass = 0.001f;
// Speed 0 with torque behind it holds the disc still, where a motor without torque would let it
// drift.
constexpr HingeJoint::Motor kBrake{.speed = 0, .maxTorque = 500};
constexpr HingeJoint::Limits kPointerLimits{-75.28796f, 26.36839f};

constexpr float kSlotRadius = 288;
constexpr float kPegRadius = 400;
constexpr float kPointerY = 486;

// Clicks when the collider on its node is knocked.
class WheelTickCollider : public Component {
  // In seconds. At full speed the pegs, 45 degrees apart, pass every 0.09 seconds, so they still
  // tick one by one while repeated contacts with the same peg are muted.
  static constexpr double DELAY = 0.06;

  void OnCreate() override {
    GetNode().Require<Collider>().onContact.Subscribe(*this, [this](Collider& /*peg*/) {
      if (Time::Now() - lastTick < DELAY) return;
      lastTick = Time::Now();
      Audio::PlaySound("Sounds/SFX/wheel_tick");
    });
  }

  double lastTick = 0;
};

HingeJoint& AddDisc(Node& stand) {
  Node& disc = Kit::AddPicture(stand, "Disc", {.size = {860, 860}}, "Events/wheel/disc").GetNode();
  disc.Add<RigidBody>().mass = kDiscMass;
  // Half of 45 degrees puts the pegs at 22.5, 67.5 and so on, on the borders between slots, so the
  // pointer rests between two pegs.
  const float halfSlot = FortuneWheel::rewardDegree[1] / 2;
  for (const float degrees : FortuneWheel::rewardDegree) {
    disc.Add<CircleCollider>(12.0f).offset = DirectionOf(degrees + halfSlot) * kPegRadius;
  }
  auto& axle = disc.Add<HingeJoint>();
  axle.motor = kBrake;
  return axle;
}

void AddPointer(Node& stand) {
  Node& pointer = Kit::AddGroup(stand, "Pointer", {{0, kPointerY}});
  Kit::AddPicture(pointer, "Picture", {{0, -30}, {110, 160}}, "Events/wheel/pointer");
  auto& body = pointer.Add<RigidBody>();
  body.mass = kPointerMass;
  body.gravityScale = 30;  // snaps back like a spring
  body.angularDamping = 14;
  body.friction = 0;
  pointer.Add<HingeJoint>().limits = kPointerLimits;
  pointer.Add<PolygonCollider>(std::vector<Vec2>{{-24, 0}, {0, -100}, {24, 0}});
  pointer.Add<WheelTickCollider>();
}

}  // namespace

SpinningWheel& SpinningWheel::Create(Node& parent, Vec2 at) {
  Node& stand = Kit::AddGroup(parent, "Wheel", {at});
  auto& wheel = stand.Add<SpinningWheel>();
  Kit::AddPicture(stand, "Rim", {.size = {1020, 1020}}, "Events/wheel/rim");
  wheel.spinningWheelHingeJoint = AddDisc(stand);
  Kit::AddPicture(stand, "Cap", {.size = {860, 860}}, "Events/wheel/cap");
  AddPointer(stand);
  return wheel;
}

Node& SpinningWheel::Disc() const { return spinningWheelHingeJoint->GetNode(); }

void SpinningWheel::ShowSlots(const std::vector<RegularData>& slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slots are laid out against the rotation that fetches them. Slot 1 sits at 90 - 45 = 45
    // degrees, and turning the disc by 45 brings it to 90, under the pointer.
    const float turn = -FortuneWheel::rewardDegree.at(i);
    RewardView& view =
        Kit::AddReward(Disc(), fmt::format("Slot {}", i), {DirectionOf(90 + turn) * kSlotRadius, {176, 176}});
    view.GetNode().SetLocalRotation(turn);
    view.Show(slots[i]);
  }
}

void SpinningWheel::Drive(float speed) {
  velocity = speed;
  spinningWheelHingeJoint->motor = {.speed = speed, .maxTorque = speed};
}

Routine SpinningWheel::SpinTo(int slot) {
  const float slotAngle = FortuneWheel::rewardDegree.at(slot);
  Audio::PlaySound("Sounds/SFX/wheel_start");
  for (velocity = 0; velocity < SPINNING_MAX_VELOCITY;) {
    // The step is 500 degrees a second for each second, so full speed is reached after about one
    // second.
    Drive(MoveTowards(velocity, SPINNING_MAX_VELOCITY, SPINNING_MAX_VELOCITY * Time::UnscaledDelta()));
    co_await NextFrame();
  }
  co_await WaitSeconds(kFullSpeedSeconds);
  co_await RunDown(slotAngle);
  co_await TweenNumber(*this, velocity, 1, kSettleSeconds, [this](float speed) {
    Drive(speed);
  }).SetEase(Ease::Linear);

  // Without the brake it would creep off the slot, a degree each second.
  spinningWheelHingeJoint->motor = kBrake;
  // The tracked angle is reckoned and the real disc may lag behind it, so this last turn takes up
  // the difference.
  co_await TweenRotationShortest(Disc(), slotAngle, kFinalTurnSeconds);
}

Routine SpinningWheel::RunDown(float slotAngle) {
  // Three whole turns below the slot's own angle: for the slot at 90 the target is -990, which
  // shows the same slot.
  const float target = slotAngle - kRunDownDegrees;
  // The exact comparison ends the loop because MoveTowards returns the target itself once it is
  // within one step.
  for (trackedAngle = Disc().Rotation(); trackedAngle != target;) {
    if (isPaused) co_await WaitOutPause();
    // Follows the distance left: 600 degrees away gives 500, 100 away gives 101. The extra 1 keeps
    // the wheel from stalling just short of the target.
    const float wanted = std::min(SPINNING_MAX_VELOCITY, std::abs(trackedAngle - target) + 1);
    Drive(MoveTowards(velocity, wanted, (velocity + 5) * Time::UnscaledDelta()));
    trackedAngle = MoveTowards(trackedAngle, target, velocity * Time::UnscaledDelta());
    co_await NextFrame();
  }
}

// The motor may have turned the disc meanwhile.
Routine SpinningWheel::WaitOutPause() {
  const float turns = std::trunc(trackedAngle / 360);
  while (isPaused) co_await WaitSeconds(kPauseCheckSeconds);
  // Whole turns are put back onto the disc's plain rotation. With -500 tracked, turns is -1; a
  // disc now at 200 gives 200 - 720 = -520.
  trackedAngle = Disc().Rotation() + 360 * (turns - 1);
}

}  // namespace tilenook
