/*
 * Lays sprites out on shared pages and copies their pixels there. Pack goes from the tallest
 * sprite to the shortest and puts each on the first shelf with enough width left, opening a shelf,
 * and a page if need be, when there is none; very large sprites skip the shelves. Paste fills the
 * same cells that Pack reserved, so both must agree on cell size and padding.
 */
#include "packing.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tilenook::atlas {
namespace {

constexpr int kPageSize = 2048;
constexpr int kPadding = 4;
constexpr int kLargestSharedArea = 768 * 768;

struct Shelf {
  int page = 0;
  int top = 0;
  int usedWidth = 0;
};

// Cells are multiples of the padding, which keeps sprites apart in the first mipmap levels too.
int CellSize(int spriteSize) { return (spriteSize + 3 * kPadding - 1) / kPadding * kPadding; }

bool NeedsOwnPage(const Picture& sprite) {
  return sprite.Width() * sprite.Height() > kLargestSharedArea ||
         CellSize(std::max(sprite.Width(), sprite.Height())) > kPageSize;
}

Shelf OpenShelf(std::vector<Page>& pages, int height) {
  auto page = std::find_if(pages.begin(), pages.end(), [height](const Page& candidate) {
    return candidate.onlySprite < 0 && candidate.height + height <= kPageSize;
  });
  // A new page starts at no size. It gains height here with each shelf, and width in Pack with
  // each sprite.
  if (page == pages.end()) page = pages.emplace(pages.end());
  const Shelf shelf{.page = static_cast<int>(page - pages.begin()), .top = page->height};
  page->height += height;
  return shelf;
}

}  // namespace

Packing Pack(const std::vector<Picture>& sprites) {
  // Tallest first, so a sprite is never taller than a shelf that is already open.
  std::vector<int> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    // The index settles ties, as std::sort may otherwise leave sprites of equal height in any
    // order.
    return std::pair(-sprites[a].Height(), a) < std::pair(-sprites[b].Height(), b);
  });

  Packing packing;
  packing.placements.resize(sprites.size());
  std::vector<Shelf> shelves;
  for (const int index : order) {
    const Picture& sprite = sprites[index];
    if (NeedsOwnPage(sprite)) {
      packing.placements[index].page = static_cast<int>(packing.pages.size());
      // The placement keeps x and y at 0, since such a page has no padding.
      packing.pages.push_back({sprite.Width(), sprite.Height(), index});
      continue;
    }
    const int width = CellSize(sprite.Width());
    auto shelf = std::find_if(shelves.begin(), shelves.end(),
                              [width](const Shelf& open) { return open.usedWidth + width <= kPageSize; });
    // A new shelf has room for any sprite that gets here, because NeedsOwnPage has taken out those
    // whose cell is wider than a page. Inserting may move the shelves in memory, so the iterator
    // is replaced by the one returned.
    if (shelf == shelves.end())
      shelf = shelves.insert(shelf, OpenShelf(packing.pages, CellSize(sprite.Height())));
    // A sprite 30 wide takes a cell of 40: the first lies at x = 4, the next at 44.
    packing.placements[index] = {shelf->page, shelf->usedWidth + kPadding, shelf->top + kPadding};
    shelf->usedWidth += width;
    Page& page = packing.pages[shelf->page];
    page.width = std::max(page.width, shelf->usedWidth);
  }
  return packing;
}

void Paste(const Picture& sprite, const Placement& place, Picture& page) {
  const int width = sprite.Width();
  const int height = sprite.Height();
  // The rounding of the cell is filled too: for 30 rows this runs from -4 to 35, where rows 30 to
  // 35 repeat row 29.
  for (int y = -kPadding; y < CellSize(height) - kPadding; ++y) {
    const std::uint32_t* from = sprite.Row(std::clamp(y, 0, height - 1));
    std::uint32_t* to = page.Row(place.y + y) + place.x;
    for (int x = -kPadding; x < CellSize(width) - kPadding; ++x) to[x] = from[std::clamp(x, 0, width - 1)];
  }
}

}  // namespace tilenook::atlas
