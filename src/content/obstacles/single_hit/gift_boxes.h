#pragma once

#include "content/obstacles/base/obstacle.h"

namespace tilenook {

// Opens when a plain chip is matched beside it.
class GiftBox final : public Obstacle, public GeneratedForGoal<GiftBox> {};

// The same, for a chip of its own colour.
class ColorGiftBox final : public ColorObstacle, public GeneratedForGoal<ColorGiftBox> {};

}  // namespace tilenook
