#pragma once

#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/kit/kit.h"

namespace tilenook {

class HingeJoint;

// The wheel itself: a light disc with pegs, turned by its hinge's motor, and a pointer that the pegs flick.
class SpinningWheel : public Component {
 public:
  static SpinningWheel& Create(Node& parent, Vec2 at);

  void ShowSlots(const std::vector<RegularData>& slots);
  // Speeds up, runs down, and ends at rest with that slot under the pointer.
  Routine SpinTo(int slot);

 private:
  void OnApplicationPause(bool paused) override { isPaused = paused; }
  void Drive(float speed);
  Routine RunDown(float slotAngle);
  Routine WaitOutPause();
  Node& Disc() const;

  Ref<HingeJoint> spinningWheelHingeJoint;
  float velocity = 0;      // degrees a second; the rotation falls
  float trackedAngle = 0;  // the rotation, with its whole turns
  bool isPaused = false;
};

}  // namespace tilenook
