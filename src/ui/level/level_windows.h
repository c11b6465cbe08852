#pragma once

namespace tilenook {

class Node;

// The windows before, during and after a level.
void RegisterLevelWindows();
// Adds the pages that interrupt a level, and its gem counter, to the match-3 scene's top canvas.
void BuildLevelPages(Node& canvas);

}  // namespace tilenook
