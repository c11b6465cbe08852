#pragma once

#include "events/weekend/weekly_event.h"

namespace tilenook {

// Draws the weekend as it stands on the window's scenery: a stop for each stage, the chests, the check
// points, and the van that has come as far as the player.
void AddStagePath(Node& scenery, const WeeklyEvent::Event& event);

}  // namespace tilenook
