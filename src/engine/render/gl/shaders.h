#pragma once

#include "engine/render/batch.h"

namespace tilenook {

// Makes the material's shader current, compiling it on first use, for a view of the world.
// The blur shader's first parameter is the step between its samples.
void UseShader(const Material& material, const Rect& view);
// Compiles every shader that has not been used yet, for a moment when the pause cannot show.
void CompileShaders();

}  // namespace tilenook
