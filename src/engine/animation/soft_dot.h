#pragma once

#include "engine/render/sprite.h"

namespace tilenook {

// A white spot that fades to its rim: the picture of trails and of particles that have no other.
const Sprite& SoftDot();

}  // namespace tilenook
