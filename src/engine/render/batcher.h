#pragma once

#include "engine/render/batch.h"

namespace tilenook {

// Fills the batch with the scene as the main camera sees it, reusing the batch's memory.
void BatchScene(Batch& batch);

}  // namespace tilenook
