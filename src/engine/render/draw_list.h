#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawable.h"

namespace tilenook {

// One drawable as it stands in this frame.
struct DrawItem {
  Drawable* drawable = nullptr;
  const DrawState& state;  // Kept by the list, and shared by the drawables that inherit the same.
  // Those that reach it, when it has a mask interaction and some do; kept by the list. A pointer keeps the
  // item small, as the walk writes every item twice.
  const std::vector<Drawable*>* spriteMasks = nullptr;
};

// Every enabled drawable on an active node, back to front, transparent ones too, or only those that may show.
// It holds until the scene next changes.
struct DrawList {
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  std::vector<DrawItem> items;
  std::deque<DrawState> states;  // Only where a node changes what it passes on.
  std::deque<std::vector<Drawable*>> spriteMasks;
};

// Drawing leaves out a drawable that is only a mask, transparent or blank; picking keeps them, as a
// transparent graphic still catches taps.
enum class Collect { All, Visible };

// It needs no OpenGL.
DrawList CollectDrawItems(Collect which = Collect::All);
// The same into `list`, which keeps its room.
void CollectDrawItems(Collect which, DrawList& list);

}  // namespace tilenook
