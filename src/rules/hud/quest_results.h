#pragma once

#include "engine/scene/node.h"

// Shows, after a level, what its result does to a weekday quest that stands at `step`. Each leaves its view
// on the screen, as a child of `parent`.
namespace tilenook::QuestResults {

// The Monday ladder goes one step up or down.
Routine AnimateZuvaruVuvoda(Ref<Node> parent, int step, bool isWon);
// Cookies drop into the Wednesday jar.
Routine AnimateDaruvezIdadidero(Ref<Node> parent, int step);

}  // namespace tilenook::QuestResults
