#include "engine/render/effects.h"

#include <unordered_set>

namespace tilenook {
namespace {

// The node of each enabled effect, only ever compared: at worst a stale one costs drawing a search for
// nothing. Never torn down, as the scene may outlive the statics.
std::unordered_multiset<const Node*>& NodesWithEffects() {
  static auto* nodes = new std::unordered_multiset<const Node*>;
  return *nodes;
}

}  // namespace

bool DrawEffect::IsOn(const Node& node) {
  const auto& nodes = NodesWithEffects();
  return !nodes.empty() && nodes.contains(&node);
}

void DrawEffect::OnEnable() { NodesWithEffects().insert(&GetNode()); }

void DrawEffect::OnDisable() {
  auto& nodes = NodesWithEffects();
  if (const auto found = nodes.find(&GetNode()); found != nodes.end()) nodes.erase(found);
}

}  // namespace tilenook
