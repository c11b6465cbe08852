#pragma once

#include "board/level/i_level_extension.h"

namespace tilenook {

// Gives each cell the falling directions that its parameters "Right", "Top", "Left" and "Bottom" name.
class AntiGravitation final : public ILevelExtension {
 public:
  void Setup(const LevelExtensionInfo& settings) override;
};

}  // namespace tilenook
