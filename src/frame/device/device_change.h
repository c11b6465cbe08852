#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace tilenook {

// Watches the screen, and raises Core::onResolutionChanged once a frame at most when its size has changed.
class DeviceChange : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec2 resolution;
};

}  // namespace tilenook
