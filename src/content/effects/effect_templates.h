#pragma once

#include <vector>

#include "engine/scene/templates.h"

namespace tilenook {

class Clip;
class CollectionEffect;

// Gives a flight the usual path, trail and picture. Its clip "OnAwake" animates the child "Body"; with
// `shouldWaitForAwakeAnim` it sets off after that.
void DressFlight(CollectionEffect& flight, const Clip& onAwake);

// The bursts, blasts and flights of chips, power-ups and combinations.
std::vector<Template> EffectTemplates();

}  // namespace tilenook
