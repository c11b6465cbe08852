#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// Pictures of the rooms that ship with the game.
class WDecorRooms : public WindowBase {
 public:
  void Build(Node& root) override;
};

}  // namespace tilenook
