/*
 * Routes a list's fill event to the LoopScrollItem on the cell being filled, which every cell must
 * therefore carry.
 */
#include "ui/widgets/loop_scroll_item.h"

#include "engine/scene/node.h"
#include "engine/widgets/recycling_list.h"

namespace tilenook {

void LoopScrollItem::Serve(RecyclingList& list) {
  list.onFillCell.Subscribe(
      list, [](Node& cell, int index) { cell.Require<LoopScrollItem>().ScrollCellIndex(index); });
}

}  // namespace tilenook
