/*
 * Exercises the heap through paired calls of Allocate and Free, which take the size and the
 * alignment again on release. One test looks for overlap and misalignment by filling blocks with
 * their own numbers; the other follows a single freed block to see which later request receives
 * it.
 */
#include "engine/core/object_heap.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tilenook {
namespace {

struct Block {
  std::size_t size;
  std::size_t alignment;
  unsigned char* bytes = nullptr;
};

TEST(ObjectHeap, BlocksAreAlignedAndApartAndKeepTheirBytes) {
  // Pooled sizes, the largest pooled one, one past it, and alignments below, at and past a line.
  std::vector<Block> blocks{{1, 8}, {0, 8}, {64, 64}, {65, 16}, {500, 64}, {2048, 8}, {2049, 8}, {100, 256}};
  // Later rounds get blocks that were freed before, so reuse is checked as well as first
  // allocation.
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      Block& block = blocks[i];
      block.bytes = static_cast<unsigned char*>(ObjectHeap::Allocate(block.size, block.alignment));
      // Even a block that asks for 8 must start on a multiple of 64; the one that asks for 256
      // must meet that.
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block.bytes) % std::max<std::size_t>(block.alignment, 64), 0u);
      std::memset(block.bytes, static_cast<int>(i + 1), block.size);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
      const Block& block = blocks[i];
      for (std::size_t at = 0; at < block.size; ++at) ASSERT_EQ(block.bytes[at], i + 1) << "block " << i;
    }
    for (const Block& block : blocks) ObjectHeap::Free(block.bytes, block.size, block.alignment);
  }
}

TEST(ObjectHeap, AFreedBlockGoesToTheNextObjectOfItsSize) {
  if (!ObjectHeap::kPools) GTEST_SKIP() << "every block comes from the general heap";
  void* first = ObjectHeap::Allocate(100, 64);
  void* other = ObjectHeap::Allocate(100, 64);
  ObjectHeap::Free(first, 100, 64);
  void* smaller = ObjectHeap::Allocate(40, 64);  // one line, where the freed block has two
  // 120 bytes need two lines of 64, as 100 do, so this request fits the freed block despite its
  // other size and alignment.
  void* again = ObjectHeap::Allocate(120, 8);
  void* after = ObjectHeap::Allocate(100, 64);
  EXPECT_NE(smaller, first);
  EXPECT_EQ(again, first);
  EXPECT_NE(after, first);
  for (void* block : {other, again, after}) ObjectHeap::Free(block, 100, 64);
  ObjectHeap::Free(smaller, 40, 64);
}

}  // namespace
}  // namespace tilenook
