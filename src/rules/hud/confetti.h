#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// A burst of confetti from a point of an interface node, each time that is shown.
void AddConfetti(Node& parent, Vec2 at, float delay = 0);

}  // namespace tilenook
