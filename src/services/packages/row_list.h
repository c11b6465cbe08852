#pragma once

#include <memory>
#include <vector>

#include "engine/core/lists.h"

namespace tilenook {

// The rows of a start-up table. A package can replace a table at any time, so rows are shared: keep the
// pointer, or a copy of the list, and never a plain reference.
template <typename Row>
using RowList = std::vector<std::shared_ptr<Row>>;

template <typename Row>
RowList<Row> Joined(RowList<Row> first, const RowList<Row>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The row at a position of the two lists joined, or null.
template <typename Row>
std::shared_ptr<Row> RowAt(const RowList<Row>& first, const RowList<Row>& second, int position) {
  if (position < 0) return nullptr;
  if (position < Count(first)) return first[position];
  return InRange(second, position - Count(first)) ? second[position - Count(first)] : nullptr;
}

// Saved lists grow to the highest room number in the tables, so it is bounded.
inline constexpr int kHighestRoom = 999;

}  // namespace tilenook
