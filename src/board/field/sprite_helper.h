#pragma once

#include "board/level/level_parameter.h"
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

  // Shows a marker on a plain chip, or with none its plain tile. The marker is named in any one colour, as
  // "red_bomb"; one of a rocket also takes a direction.
  void SetTexture(const ISlotContent& content, std::string_view marker, Direction direction) const;

  SpriteRenderer& Renderer() const;
  void SetSorting(int value) const { Renderer().sortingOrder = value + orderOffset; }

 private:
  int orderOffset;
};

}  // namespace tilenook
