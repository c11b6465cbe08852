#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

// Shows, after a level, what its result does to a weekday quest that stands at `step`. Each leaves its view
// on the screen, as a child of `parent`.
namespace tilenook::QuestResults {

// The pages that a weekday quest's head start shows as the level begins, to be decoded with the level's own.
std::vector<TextureRef> HeadStartPages();
// Has the pages of the running weekday quests decoded a few strips a frame, so that their results show as the
// level ends without a frame held up. They are held until the scene changes.
void GetPagesReady();

// The Monday ladder goes one step up or down.
Routine AnimateZuvaruVuvoda(Ref<Node> parent, int step, bool isWon);
// Cookies drop into the Wednesday jar.
Routine AnimateDaruvezIdadidero(Ref<Node> parent, int step);

}  // namespace tilenook::QuestResults
