#pragma once

#include "board/session/session_info.h"

namespace tilenook {

// Gives every open colour of a description one that the rule finds suitable among its neighbours, and
// then turns all description colours into the colours in play.
void BakeColors(LevelDesign& design, const SessionInfo::ColorMask& mask, LevelRule& rule);

}  // namespace tilenook
