#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tilenook {

inline constexpr const char* kDefaultSortingLayer = "Default";

// The names of the sorting layers, back to front. Sprites, meshes, particles and canvases share them.
class SortingLayers {
 public:
  // The list must hold "Default", which is the only layer until the game names its own.
  static void Set(std::vector<std::string> backToFront);
  static const std::vector<std::string>& All();
  // The place of a layer in the list. An unknown name is logged once as an error and sorts as "Default".
  static int Rank(std::string_view name);
  // Counts the lists set so far, so that a rank found for one list is not used with the next.
  static int Version() { return version; }

 private:
  static inline int version = 0;
};

// The name of a sorting layer. It finds its rank once for each list of layers, as drawing asks for it every
// frame. Every drawable holds one, so the name is kept once for the whole run and held by pointer: that keeps
// what drawing reads of a drawable on fewer cache lines.
class SortingLayer {
 public:
  SortingLayer() : name(&Default()) {}
  SortingLayer(std::string_view name) : name(&Kept(name)) {}
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

  const std::string& Name() const { return *name; }
  int Rank() const {
    if (rankVersion != SortingLayers::Version()) {
      rank = SortingLayers::Rank(*name);
      rankVersion = SortingLayers::Version();
    }
    return rank;
  }

 private:
  static const std::string& Kept(std::string_view name);
  static const std::string& Default();

  const std::string* name;
  mutable int rank = 0;
  mutable int rankVersion = -1;
};

// A component with a place in the drawing order: by layer, then by order, then by place in the hierarchy.
class Sorted : public Component {
 public:
  void SetSorting(std::string_view layer, int order) {
    sortingLayer = layer;
    sortingOrder = order;
  }

  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

// Makes everything on and under its node sort among itself, and as one item among everything else.
class SortingGroup : public Sorted {
 public:
  static constexpr DrawRole kDrawRole = DrawRole::Group;
};

}  // namespace tilenook
