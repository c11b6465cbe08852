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

  // A state that an item may point to, a copy of `from`.
  DrawState& AddState(const DrawState& from);
  void Clear();

  std::vector<DrawItem> items;
  std::deque<std::vector<Drawable*>> spriteMasks;

 private:
  // Only where a node changes what it passes on. Clearing keeps them, and later frames write over them in
  // place: a busy frame copies dozens, and freeing their room each frame to take it again cost more.
  std::deque<DrawState> states;
  size_t statesInUse = 0;
};

// Drawing leaves out a drawable that is only a mask, transparent or blank; picking keeps them, as a
// transparent graphic still catches taps.
enum class Collect { All, Visible };

// It needs no OpenGL.
DrawList CollectDrawItems(Collect which = Collect::All);
// The same into `list`, which keeps its room.
void CollectDrawItems(Collect which, DrawList& list);

}  // namespace tilenook
