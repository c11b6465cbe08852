#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// How a tutorial line names things on screen.
namespace tilenook::ObjectPath {

// The active nodes named "Hammer", or that carry a component of exactly the class in "t:Slot". Either may
// go on to a descendant, as in "Hammer/Icon".
std::vector<Node*> Resolve(std::string_view path);

// The world rectangle that a node takes up: its collider, its sprite, its interface rectangle, or else the
// sprites under it.
Rect BoundsOf(Node& node);

}  // namespace tilenook::ObjectPath
