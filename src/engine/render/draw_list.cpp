#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/cached_cast.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace tilenook {
namespace {

// What sorts together: the whole scene, or one sorting group.
struct Scope {
  struct Entry {
    int rank;
    int order;
    bool isGroup;
    size_t index;  // Into the items or the groups.
  };

  std::vector<Entry> entries;
  std::vector<DrawItem> items;
  std::vector<Scope> groups;
  std::vector<SpriteMask*> masks;
};

template <typename T>
T* IfEnabled(Component* component) {
  return component->IsEnabled() ? CachedCast<T>(*component) : nullptr;
}

void AddDrawable(Drawable& drawable, const DrawState& state, Scope& scope) {
  if (drawable.maskOnly) {
    if (auto* mask = dynamic_cast<SpriteMask*>(&drawable)) return scope.masks.push_back(mask);
  }
  const bool inCanvas = drawable.followsCanvas && state.canvasLayer;
  scope.entries.push_back({SortingLayers::Rank(inCanvas ? *state.canvasLayer : drawable.sortingLayer),
                           inCanvas ? state.canvasOrder : drawable.sortingOrder, false, scope.items.size()});
  scope.items.push_back({&drawable, state, {}});
  std::erase(scope.items.back().state.masks, &drawable);
}

Scope& AddGroup(const SortingGroup& group, Scope& scope) {
  scope.entries.push_back(
      {SortingLayers::Rank(group.sortingLayer), group.sortingOrder, true, scope.groups.size()});
  return scope.groups.emplace_back();
}

void Collect(Node& node, const DrawState& inherited, Scope& outer) {
  Scope* scope = &outer;
  std::optional<DrawState> modified;  // A copy only where a modifier changes it.
  for (Component* component : node.Components()) {
    if (auto* modifier = IfEnabled<DrawModifier>(component)) {
      if (!modified) modified = inherited;
      modifier->Modify(*modified);
    } else if (const auto* group = IfEnabled<SortingGroup>(component)) {
      scope = &AddGroup(*group, *scope);
    }
  }
  const DrawState& state = modified ? *modified : inherited;
  for (Component* component : node.Components()) {
    if (auto* drawable = IfEnabled<Drawable>(component)) AddDrawable(*drawable, state, *scope);
  }
  const bool onlyKept = &node == &Scene::Top() && !Scene::DrawsLeavingScene();
  for (Node* child : node.Children()) {
    if (child->IsActiveInHierarchy() && (!onlyKept || child->IsKeptAcrossScenes()))
      Collect(*child, state, *scope);
  }
}

// `outerMasks` reach the scope as a whole, from the scopes around it.
void Flatten(Scope& scope, const std::vector<Drawable*>& outerMasks, std::vector<DrawItem>& list) {
  const auto masksAt = [&](int order) {
    std::vector<Drawable*> masks = outerMasks;
    for (SpriteMask* mask : scope.masks) {
      if (mask->Reaches(order)) masks.push_back(mask);
    }
    return masks;
  };

  std::stable_sort(scope.entries.begin(), scope.entries.end(), [](const auto& a, const auto& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });
  for (const Scope::Entry& entry : scope.entries) {
    if (entry.isGroup) {
      Flatten(scope.groups[entry.index], masksAt(entry.order), list);
      continue;
    }
    DrawItem& item = list.emplace_back(std::move(scope.items[entry.index]));
    if (item.drawable->maskInteraction != MaskInteraction::None) item.spriteMasks = masksAt(entry.order);
  }
}

}  // namespace

std::vector<DrawItem> CollectDrawItems() {
  // About as many as last time, so that no list grows item by item.
  static size_t lastCount = 0;
  Scope scene;
  scene.items.reserve(lastCount * 5 / 4);
  scene.entries.reserve(scene.items.capacity());
  Collect(Scene::Top(), {}, scene);
  std::vector<DrawItem> list;
  list.reserve(lastCount * 5 / 4);
  Flatten(scene, {}, list);
  lastCount = list.size();
  return list;
}

}  // namespace tilenook
