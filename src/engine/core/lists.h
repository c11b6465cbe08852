#pragma once

#include <algorithm>
#include <iterator>

namespace tilenook {

// A list's length as the game counts.
int Count(const auto& list) { return static_cast<int>(std::size(list)); }

bool InRange(const auto& list, int index) { return index >= 0 && index < Count(list); }

// The position of the first equal element, or -1.
int IndexOf(const auto& list, const auto& value) {
  const auto found = std::find(std::begin(list), std::end(list), value);
  return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

bool Contains(const auto& list, const auto& value) { return IndexOf(list, value) >= 0; }

// Removes the first equal element. False when there is none.
bool RemoveFirst(auto& list, const auto& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace tilenook
