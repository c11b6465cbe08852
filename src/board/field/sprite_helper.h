#pragma once

#include "engine/render/sprite_renderer.h"

namespace tilenook {

class ISlotContent;
class Slot;

// Keeps the sprite on its node in the drawing order of the cell that its content is in, so that upper rows
// overlap lower ones. Sprites of one content stack by their offsets, from -1 (a glow) to 11.
class SpriteHelper final : public Component {
 public:
  explicit SpriteHelper(int orderOffset = 0) : orderOffset(orderOffset) {}

  // Sorts every helper under a content, hidden ones included.
  static void SortForCell(ISlotContent& content, const Slot& slot);

  SpriteRenderer& Renderer() const;
  void SetSorting(int value) const { Renderer().sortingOrder = value + orderOffset; }

 private:
  int orderOffset;
};

}  // namespace tilenook
