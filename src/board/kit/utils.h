#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "board/kit/u_random.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tilenook {
namespace Utils {

// The value under a key of an OrderedMap, or the default value. Nothing is inserted.
template <typename Map>
Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
  const auto* value = map.Find(key);
  return value ? *value : typename Map::mapped_type{};
}

// An element drawn from the game's random stream; the default value for an empty list.
template <typename List>
List::value_type GetRandom(const List& list) {
  return list.empty() ? typename List::value_type{} : Random::Game().Pick(list);
}

// A random cyclic permutation: with two or more elements, none keeps its place.
template <typename List>
List Unsort(List list, URandom* random = nullptr) {
  for (int i = Count(list) - 1; i > 0; --i) {
    std::swap(list[i], list[random ? random->Range(0, i - 1) : Random::Game().Range(0, i)]);
  }
  return list;
}

// The first element with the highest score; the default value for an empty list.
template <typename List, typename Score>
List::value_type GetMax(const List& list, Score score) {
  const auto best = std::ranges::max_element(list, {}, score);
  return best == list.end() ? typename List::value_type{} : *best;
}

inline void Reset(Node& node) {
  node.SetLocalPosition({});
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
}

}  // namespace Utils

namespace EasingFunctions {
constexpr float easeInQuad(float t) { return t * t; }
constexpr float easeInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
}  // namespace EasingFunctions

// Waits until the predicate has held without a break for more than `delay` seconds of game time.
[[nodiscard]] Wait WaitWithDelay(std::function<bool()> predicate, float delay);

}  // namespace tilenook
