#pragma once

#include "board/level/level_design.h"

namespace tilenook {

// Reads the `session` element of a level file. Throws std::invalid_argument for a level that cannot be
// played.
LevelDesign ReadLevel(XmlElement session);

}  // namespace tilenook
