#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class Drawable;

// The active nodes of a name, or of a path such as "Parent/Child", in hierarchy order.
std::vector<Node*> FindObjects(std::string_view path);

// What a shot would show, back to front, covered or not.
std::vector<Drawable*> VisibleDrawables();

// The world rectangle of a node's interface rectangle, collider or drawable; else just its position.
Rect BoundsOf(Node& node);

}  // namespace tilenook
