#pragma once

#include <cstddef>

// Memory for nodes, components and routine frames. The general heap scatters them among strings, lists and
// pictures, so that a frame that walks the scene touches a memory page for almost every object, and a page
// that must be looked up again costs as much as a cache line. Here they are carved in the order in which they
// are made from large chunks, and a freed block goes to the next object of its size. Main thread only, like
// the rest of the scene.
namespace tilenook::ObjectHeap {

// Under the address sanitizer every block comes from the general heap, so that it still sees each use of an
// object after it was freed.
#if __has_feature(address_sanitizer)
inline constexpr bool kPools = false;
#else
inline constexpr bool kPools = true;
#endif

// Aligned to a cache line at least, which the block never shares with another.
void* Allocate(std::size_t size, std::size_t alignment);
// `size` and `alignment` as they were allocated.
void Free(void* block, std::size_t size, std::size_t alignment);

}  // namespace tilenook::ObjectHeap
