#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace tilenook::Utilities {

// Draws `count` of the values without putting any back. The others are appended to `leftover`, in random
// order.
inline std::vector<int> GetRandomIndex(std::vector<int> values, int count,
                                       std::vector<int>* leftover = nullptr) {
  if (count < 0 || count > Count(values))
    throw std::out_of_range("Cannot get elements more than the list size!");
  Random::Game().Shuffle(values);
  if (leftover) leftover->insert(leftover->end(), values.begin() + count, values.end());
  values.resize(count);
  return values;
}

// One of the items, each as likely as its chance says.
template <typename T>
T GetRandomElementWithChancesFromList(const std::vector<T>& items, const std::vector<float>& chances) {
  float draw = Random::Game().Value() * std::accumulate(chances.begin(), chances.end(), 0.0f);
  for (size_t i = 0; i < chances.size(); ++i) {
    draw -= chances[i];
    if (draw <= 0) return items.at(i);
  }
  return items.at(items.size() - 1);
}

}  // namespace tilenook::Utilities
