#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace tilenook {

// The drills, the bomb, the batteries, and what two of them make together.
std::vector<Template> PowerUpTemplates();

}  // namespace tilenook
