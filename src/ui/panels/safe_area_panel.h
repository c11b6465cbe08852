#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tilenook {

// Keeps a full-screen rectangle clear of notches and rounded corners.
class SafeAreaPanel : public Component {
 public:
  enum class SimDevice { None, iPhoneX };

  void Refresh();
  // In screen pixels.
  static Rect GetSafeArea();
  void ApplySafeArea(const Rect& area);

  // Lets a debug build on a desktop show how a phone's notch would cut the screen.
  static inline SimDevice Sim = SimDevice::None;

 private:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

  Rect LastSafeArea;
};

}  // namespace tilenook
