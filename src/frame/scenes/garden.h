#pragma once

#include "engine/scene/node.h"

// The view that the first scene and the title share, so that one turns into the other without a jump.
namespace tilenook::Garden {

// The cottage's door, in the world.
inline const Vec2 kDoor{0, -2};

// Adds the backdrop, and gives the node of the camera that looks at it.
Node& Build(Node& scene);
Node& AddLogo(Node& canvas);

}  // namespace tilenook::Garden
