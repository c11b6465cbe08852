#pragma once

namespace tilenook {

// The chips, power-ups, obstacles, effects and reactions. A level's contents are set up in this order.
void RegisterContentTemplates();

}  // namespace tilenook
