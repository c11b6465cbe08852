#pragma once

#include "content/obstacles/base/layered_obstacle.h"
#include "engine/audio/audio.h"

namespace tilenook {

// Two layers, of which the outer can grow back. Any matched chip but a power-up hurts it.
class ReclosingObstacle : public LayeredObstacle {
 protected:
  bool IsHurtBy(const ISlotContent& matched) const override {
    return matched.Is<IChip>() && !matched.Is<IBomb>();
  }
  bool IsOpen() const { return layer == 1; }

  void Close() {
    SetLayer(GetLayerCount());
    Perform("layer_up");
    Audio::PlaySound("Sounds/SFX/chest_close");
  }
};

}  // namespace tilenook
