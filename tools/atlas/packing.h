#pragma once

#include <vector>

#include "picture.h"

namespace tilenook::atlas {

// Where a sprite's top left pixel lies.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Page {
  int width = 0;
  int height = 0;
  // The sprite that fills this page alone, without padding, or -1.
  int onlySprite = -1;
};

struct Packing {
  std::vector<Page> pages;
  // One for each sprite, in the sprites' order.
  std::vector<Placement> placements;
};

// Lays the sprites out on shelves. Very large ones get a page of their own, loaded only when shown.
Packing Pack(const std::vector<Picture>& sprites);

// Copies a sprite onto its page and repeats its edge pixels through its padding, so that filtering
// never blends in a neighbour.
void Paste(const Picture& sprite, const Placement& place, Picture& page);

}  // namespace tilenook::atlas
