#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

// The side of a cell in art units: a chip drawn about 100 wide fills it at scale 1.
inline constexpr float kCellArtSize = 104;
// Interface units at the left and at the right of the narrowest screen that no board reaches into.
inline constexpr float kSidePanelWidth = 420;

// Where the heads-up display of a level goes. Both nodes fill the screen's safe area.
struct LevelCanvases {
  Node& main;  // under the board during play, over it while a page is open
  Node& top;   // always over the board, and under windows
};

// Adds a hidden panel that fills its parent and fades in and out with the named pages: "Field", "Pause",
// "Lose", "ProgressLoseInfo", "HelperPanel", "SkipBonus", "Store", "LevelList". Under any other page in
// `keptUnder` it stays as it is. For use while the scene is built.
Node& AddLevelPanel(Node& parent, std::string name, const std::vector<std::string>& pages,
                    const std::vector<std::string>& keptUnder = {});

void BuildMatch3Scene(Node& scene);

}  // namespace tilenook
