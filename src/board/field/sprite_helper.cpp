#include "board/field/sprite_helper.h"

#include "board/field/slot.h"

namespace tilenook {

void SpriteHelper::SortForCell(ISlotContent& content, const Slot& slot) {
  const int base = slot.SortingBase();
  content.GetNode().Visit(
      [base](Node& node) {
        if (const auto* helper = node.Get<SpriteHelper>()) helper->SetSorting(base);
      },
      Search::All);
}

SpriteRenderer& SpriteHelper::Renderer() const { return GetNode().Require<SpriteRenderer>(); }

}  // namespace tilenook
