#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace tilenook {

// The bursts, blasts and flights of chips, power-ups and combinations.
std::vector<Template> EffectTemplates();

}  // namespace tilenook
