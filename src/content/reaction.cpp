/*
 * Keeps a factory for each registered class name and makes new instances from them, dropping those
 * that are not suitable.
 */
#include "content/reaction.h"

#include <algorithm>
#include <map>

namespace tilenook {
namespace {

std::map<std::string, std::function<std::unique_ptr<Reaction>()>> kinds;

}  // namespace

void Reaction::Register(std::string className, std::function<std::unique_ptr<Reaction>()> make) {
  // A name registered twice keeps its first factory.
  kinds.emplace(std::move(className), std::move(make));
}

std::vector<std::unique_ptr<Reaction>> Reaction::GetReactions() {
  std::vector<std::unique_ptr<Reaction>> reactions;
  for (const auto& [className, make] : kinds) {
    std::unique_ptr<Reaction> reaction = make();
    reaction->name = className;
    if (reaction->IsSuitable()) reactions.push_back(std::move(reaction));
  }
  // Stable, so equal priorities keep the map's name order.
  std::ranges::stable_sort(reactions, {}, &Reaction::GetPriority);
  return reactions;
}

}  // namespace tilenook
