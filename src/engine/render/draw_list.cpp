#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include "engine/core/lists.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

// What sorts together: the whole scene, or one sorting group.
struct Scope {
  // A drawable with the state that it is drawn in, or a group.
  struct Entry {
    Entry(int rank, int order, Drawable& drawable, const DrawState& state)
        : place(PlaceOf(rank, order)), order(order), drawable(&drawable), state(&state) {}
    Entry(int rank, int order, size_t group) : place(PlaceOf(rank, order)), order(order), group(group) {}

    // Orders are ints, so that each layer's rank takes as many places as there are ints.
    static int64_t PlaceOf(int rank, int order) { return int64_t{rank} * (int64_t{1} << 32) + order; }

    int64_t place;  // By layer, then by order.
    int order;
    Drawable* drawable = nullptr;  // Null for a group.
    const DrawState* state = nullptr;
    size_t group = 0;  // Into the groups.
  };

  // Empties it for the next walk. Its groups stay, with their room, to be taken again in turn: the board's
  // group alone holds hundreds of entries, and growing them from nothing cost every frame a dozen blocks.
  void Clear() {
    entries.clear();
    masks.clear();
    for (Scope& group : std::span(groups).first(groupsInUse)) group.Clear();
    groupsInUse = 0;
  }
  // The next group of this scope, empty.
  Scope& AddGroup() {
    if (groupsInUse == groups.size()) groups.emplace_back();
    return groups[groupsInUse++];
  }

  std::vector<Entry> entries;
  std::vector<Scope> groups;  // The first `groupsInUse` are this walk's.
  size_t groupsInUse = 0;
  std::vector<SpriteMask*> masks;
};

// How a scope's entries sorted the last time that they held these places. A frame's places seldom differ from
// the last one's, and the order depends on nothing else, so it is found again only when they do.
class SortedOrder {
 public:
  // Positions among the entries, back to front: by place, then by position.
  const std::vector<uint32_t>& Of(const std::vector<Scope::Entry>& entries) {
    if (std::ranges::equal(entries, places, {}, &Scope::Entry::place)) return backToFront;
    // Lists of numbers are filled in room made at once, which costs much less than a step at a time.
    places.resize(entries.size());
    std::ranges::transform(entries, places.begin(), &Scope::Entry::place);
    if (!DealOut() && !SortAsNumbers()) {
      backToFront.resize(places.size());
      std::iota(backToFront.begin(), backToFront.end(), 0);
      std::ranges::stable_sort(backToFront, {}, [this](uint32_t position) { return places[position]; });
    }
    return backToFront;
  }

 private:
  // Entries that share a place in the walk.
  struct Pile {
    int64_t place;
    uint32_t size = 0;  // Then where the next of its entries goes.
  };

  // When a scope's entries hold only a few places, as a screen full of effects has them, each is counted to
  // its place's pile and the piles are dealt out in the walk's order: a few steps an entry, where a sort
  // takes dozens. False for more places, which would cost more to look up than to sort.
  bool DealOut() {
    constexpr size_t kMostPiles = 24;
    piles.clear();
    pileOf.resize(places.size());
    size_t pile = 0;
    for (size_t position = 0; position < places.size(); ++position) {
      const int64_t place = places[position];
      if (piles.empty() || piles[pile].place != place) {
        pile = static_cast<size_t>(std::ranges::find(piles, place, &Pile::place) - piles.begin());
        if (pile == piles.size()) {
          if (pile == kMostPiles) return false;
          piles.push_back({place});
        }
      }
      ++piles[pile].size;
      pileOf[position] = static_cast<uint32_t>(pile);
    }
    byPlace.resize(piles.size());
    std::iota(byPlace.begin(), byPlace.end(), 0);
    std::ranges::sort(byPlace, {}, [this](uint32_t index) { return piles[index].place; });
    uint32_t first = 0;
    for (const uint32_t index : byPlace) first += std::exchange(piles[index].size, first);
    backToFront.resize(places.size());
    for (uint32_t position = 0; position < places.size(); ++position)
      backToFront[piles[pileOf[position]].size++] = position;
    return true;
  }

  // A number holds a place above its position, so a plain sort of numbers gives the order, with much less
  // work than a stable sort of positions. False when a place or a position does not fit: thousands of
  // sorting layers, or a million entries.
  bool SortAsNumbers() {
    constexpr int kPositionBits = 20;
    constexpr int64_t kLeastPlace = std::numeric_limits<int32_t>::min();  // On the first layer.
    constexpr uint64_t kPlacesThatFit = uint64_t{1} << (64 - kPositionBits);
    if (places.size() > size_t{1} << kPositionBits) return false;
    numbers.resize(places.size());
    for (uint32_t position = 0; position < places.size(); ++position) {
      const auto place = static_cast<uint64_t>(places[position] - kLeastPlace);
      if (place >= kPlacesThatFit) return false;
      numbers[position] = place << kPositionBits | position;
    }
    std::ranges::sort(numbers);
    backToFront.resize(numbers.size());
    std::ranges::transform(numbers, backToFront.begin(), [](uint64_t number) {
      return static_cast<uint32_t>(number & ((uint64_t{1} << kPositionBits) - 1));
    });
    return true;
  }

  std::vector<int64_t> places;  // In the order of the walk.
  std::vector<uint32_t> backToFront;
  // Only for their room.
  std::vector<uint64_t> numbers;
  std::vector<Pile> piles;
  std::vector<uint32_t> pileOf;   // For each position.
  std::vector<uint32_t> byPlace;  // Piles.
};

// What a walk keeps for the next one; drawing and picking keep their own, as their lists differ.
struct Kept {
  // One for each scope, counted in the order in which they are flattened.
  std::deque<SortedOrder> orders;
  // Only for its room and that of its groups, so that a frame allocates nothing large: that would make the
  // heap sort out all the small blocks freed since.
  Scope scene;
};

std::array<Kept, 2> keptByWalk;

// The component as T, when it is enabled and has T's role in drawing.
template <typename T>
T* IfEnabled(Component* component) {
  return component->GetDrawRole() == T::kDrawRole && component->IsEnabled() ? static_cast<T*>(component)
                                                                            : nullptr;
}

bool ShowsNothing(const Drawable& drawable, const DrawState& state) {
  return drawable.maskOnly || drawable.color.a * state.alpha <= 0 || drawable.IsBlank();
}

class Collector {
 public:
  Collector(Collect which, DrawList& list)
      : list(list), kept(keptByWalk[static_cast<size_t>(which)]), which(which) {}

  void Gather() {
    list.Clear();
    kept.scene.Clear();
    Visit(Scene::Top(), list.AddState({}), kept.scene, !Scene::DrawsLeavingScene());
    Flatten(kept.scene, {});
  }

 private:
  void Visit(Node& node, const DrawState& inherited, Scope& outer, bool onlyKeptChildren = false) {
    Scope* scope = &outer;
    DrawState* modified = nullptr;  // A copy only where a modifier changes it.
    for (Component* component : node.DrawingComponents()) {
      if (auto* modifier = IfEnabled<DrawModifier>(component)) {
        if (modifier->LeavesAsItIs()) continue;
        if (!modified) modified = &list.AddState(inherited);
        modifier->Modify(*modified);
      } else if (const auto* group = IfEnabled<SortingGroup>(component)) {
        scope = &AddGroup(*group, *scope);
      }
    }
    const DrawState& state = modified ? *modified : inherited;
    for (Component* component : node.DrawingComponents()) {
      if (auto* drawable = IfEnabled<Drawable>(component)) AddDrawable(*drawable, state, *scope);
    }
    for (Node* child : node.Children()) {
      if (child->IsActiveInHierarchy() && (!onlyKeptChildren || child->IsKeptAcrossScenes()))
        Visit(*child, state, *scope);
    }
  }

  void AddDrawable(Drawable& drawable, const DrawState& state, Scope& scope) {
    if (drawable.maskOnly) {
      if (auto* mask = dynamic_cast<SpriteMask*>(&drawable)) return scope.masks.push_back(mask);
    }
    if (which == Collect::Visible && ShowsNothing(drawable, state)) return;
    const bool inCanvas = drawable.followsCanvas && state.canvasLayer;
    scope.entries.emplace_back((inCanvas ? *state.canvasLayer : drawable.sortingLayer).Rank(),
                               inCanvas ? state.canvasOrder : drawable.sortingOrder, drawable,
                               OwnState(drawable, state));
  }

  // A mask does not mask itself.
  const DrawState& OwnState(const Drawable& drawable, const DrawState& state) {
    if (state.masks.empty() || !Contains(state.masks, &drawable)) return state;
    DrawState& own = list.AddState(state);
    std::erase(own.masks, &drawable);
    return own;
  }

  static Scope& AddGroup(const SortingGroup& group, Scope& scope) {
    scope.entries.emplace_back(group.sortingLayer.Rank(), group.sortingOrder, scope.groupsInUse);
    return scope.AddGroup();
  }

  // `outerMasks` reach the scope as a whole, from the scopes around it.
  void Flatten(Scope& scope, const std::vector<Drawable*>& outerMasks) {
    const auto masksAt = [&](int order) {
      std::vector<Drawable*> masks = outerMasks;
      for (SpriteMask* mask : scope.masks) {
        if (mask->Reaches(order)) masks.push_back(mask);
      }
      return masks;
    };

    if (kept.orders.size() == flattened) kept.orders.emplace_back();
    for (const uint32_t position : kept.orders[flattened++].Of(scope.entries)) {
      const Scope::Entry& entry = scope.entries[position];
      if (!entry.drawable) {
        Flatten(scope.groups[entry.group], masksAt(entry.order));
        continue;
      }
      DrawItem& item = list.items.emplace_back(entry.drawable, *entry.state);
      if (item.drawable->maskInteraction == MaskInteraction::None) continue;
      std::vector<Drawable*> masks = masksAt(entry.order);
      if (!masks.empty()) item.spriteMasks = &list.spriteMasks.emplace_back(std::move(masks));
    }
  }

  DrawList& list;
  Kept& kept;
  Collect which;
  size_t flattened = 0;  // Scopes.
};

}  // namespace

DrawState& DrawList::AddState(const DrawState& from) {
  if (statesInUse == states.size()) states.emplace_back();
  DrawState& state = states[statesInUse++];
  state = from;
  return state;
}

void DrawList::Clear() {
  items.clear();
  spriteMasks.clear();
  statesInUse = 0;
}

void CollectDrawItems(Collect which, DrawList& list) { Collector(which, list).Gather(); }

DrawList CollectDrawItems(Collect which) {
  DrawList list;
  CollectDrawItems(which, list);
  return list;
}

}  // namespace tilenook
