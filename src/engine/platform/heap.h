#pragma once

// Left to itself, the allocator keeps blocks of a picture's size for later, and the system never gets them
// back.
namespace tilenook::Heap {

void ReturnLargeBlocksWhenFreed();
void ReturnFreePages();

}  // namespace tilenook::Heap
