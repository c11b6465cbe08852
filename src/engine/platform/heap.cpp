/*
 * Makes glibc's allocator hand freed memory back to the system; with other C libraries both
 * functions do nothing.
 */
#include "engine/platform/heap.h"

#include <malloc.h>

namespace tilenook::Heap {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Blocks from 256 KiB up get a mapping of their own, which is released when they are freed.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace tilenook::Heap
