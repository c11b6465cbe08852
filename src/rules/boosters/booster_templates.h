#pragma once

namespace tilenook {

class Node;
struct LevelCanvases;

// The four tools, in the order of their buttons, and what goes with boosters.
void RegisterBoosterTemplates();
// Adds the boosters' assistants, buttons and pages to the level's scene, once its heads-up display stands.
void AddBoosters(Node& assistants, const LevelCanvases& canvases);

}  // namespace tilenook
