#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace tilenook {

// One drawable as it stands in this frame.
struct DrawItem {
  Drawable* drawable = nullptr;
  DrawState state;
  std::vector<Drawable*> spriteMasks;  // Those that reach it, when it has a mask interaction.
};

// Every enabled drawable on an active node, back to front, transparent ones too. It needs no OpenGL.
// The list holds until the scene next changes.
std::vector<DrawItem> CollectDrawItems();

}  // namespace tilenook
