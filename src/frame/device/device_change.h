#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tilenook {

// Watches the screen, and tells once a frame at most when it has changed.
class DeviceChange : public Component {
 public:
  static inline Event<> OnResolutionChange;   // Core::onResolutionChanged is raised with it.
  static inline Event<> OnOrientationChange;  // Between landscape and portrait.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec2 resolution;
};

}  // namespace tilenook
