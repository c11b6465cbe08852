/*
 * Serves small blocks from per-size free lists, then from the unused end of the current chunk, and
 * passes large or strictly aligned ones to the general heap. Allocate and Free choose the route
 * from size and alignment alone, so both must be given the same values. Nothing is locked.
 */
#include "engine/core/object_heap.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace tilenook::ObjectHeap {
namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kLargest = 2048;  // larger blocks are rare, and come from the general heap
constexpr std::size_t kChunk = 256 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Chunks are never given back: their blocks go to later objects.
struct Pool {
  // Indexed by a block's length in lines, 1 to 32. Entry 0 stays unused, as LinesOf returns at
  // least 1.
  std::array<FreeBlock*, kLargest / kLine + 1> freeByLines{};
  char* next = nullptr;
  char* end = nullptr;
};

Pool pool;

// Rounds up to whole lines: 64 bytes take one, 65 take two.
std::size_t LinesOf(std::size_t size) { return std::max<std::size_t>(1, (size + kLine - 1) / kLine); }

bool IsPooled(std::size_t size, std::size_t alignment) {
  return kPools && size <= kLargest && alignment <= kLine;
}

std::align_val_t GeneralAlignment(std::size_t alignment) {
  return std::align_val_t{std::max(alignment, kLine)};
}

char* Carve(std::size_t bytes) {
  // Both pointers start null, so the first call also lands here. What is left of the old chunk is
  // abandoned. A new chunk holds any pooled size, as kLargest is far below kChunk.
  if (static_cast<std::size_t>(pool.end - pool.next) < bytes) {
    pool.next = static_cast<char*>(::operator new(kChunk, std::align_val_t{kLine}));
    pool.end = pool.next + kChunk;
  }
  // Sizes are whole lines and chunks start on a line, so every block stays aligned to one.
  return std::exchange(pool.next, pool.next + bytes);
}

}  // namespace

void* Allocate(std::size_t size, std::size_t alignment) {
  if (!IsPooled(size, alignment)) return ::operator new(size, GeneralAlignment(alignment));
  const std::size_t lines = LinesOf(size);
  FreeBlock*& reused = pool.freeByLines[lines];
  // Pops the head of the list: the next link is read from the block before the caller can
  // overwrite it.
  if (reused) return std::exchange(reused, reused->next);
  return Carve(lines * kLine);
}

void Free(void* block, std::size_t size, std::size_t alignment) {
  if (!block) return;
  if (!IsPooled(size, alignment)) return ::operator delete(block, GeneralAlignment(alignment));
  FreeBlock*& reused = pool.freeByLines[LinesOf(size)];
  // The link lives in the freed block itself, so the lists need no memory of their own. The last
  // block freed is the first reused.
  reused = new (block) FreeBlock{reused};
}

}  // namespace tilenook::ObjectHeap
