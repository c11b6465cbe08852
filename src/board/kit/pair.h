#pragma once

namespace tilenook {

// Two values whose order does not matter to equality. Use it as the key of an OrderedMap.
template <typename T>
struct Pair {
  T a;
  T b;

  bool operator==(const Pair& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

}  // namespace tilenook
