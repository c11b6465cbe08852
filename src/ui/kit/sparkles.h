#pragma once

#include <vector>

#include "engine/animation/particle_system.h"

// Glitter for rewards. Each adds a child; one that is returned waits to be played.
namespace tilenook::Kit {

// Flies out as far as `reach` world units.
ParticleSystem& AddSparkleBurst(Node& parent, int count, float reach);
// Stays behind wherever the parent moves.
ParticleSystem& AddSparkleTrail(Node& parent, std::vector<Color> colors);
// Glints here and there on a disc of that width in world units, whenever it is shown.
void AddTwinkle(Node& parent, float width);

}  // namespace tilenook::Kit
