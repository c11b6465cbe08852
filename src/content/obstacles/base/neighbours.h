#pragma once

#include <functional>
#include <vector>

#include "board/field/slot.h"

namespace tilenook {

// Hears of a content that a match destroys, and of the cell of the listener that it touches.
using MatchListener = std::function<void(ISlotContent& matched, Slot& touched)>;

// Calls back, until the owner is being destroyed, for every content that is matched in or straight beside
// one of the owner's cells. Call it from Initialize.
void ListenToMatchesBeside(ISlotContent& owner, MatchListener listener);

// True when first asked during a match, and false for the rest of that match.
bool FirstInThisMatch(IChip& chip);

// The contents of a class that the player can act on: in an active cell, and under no solid block.
template <typename T>
std::vector<Ref<T>> Uncovered() {
  std::vector<Ref<T>> found;
  for (const Ref<Slot>& cell : Slot::allActive) {
    ISlotContent* content = cell->GetCurrentContent();
    if (content && content->slot == cell && content->Is<T>()) found.emplace_back(content->As<T>());
  }
  return found;
}

}  // namespace tilenook
