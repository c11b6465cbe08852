#pragma once

#include <cstdint>

namespace tilenook {

// The small seeded generator behind the colour shuffles. Its arithmetic wraps at 32 bits on purpose.
class URandom {
 public:
  explicit URandom(int seed) : last(seed) {}

  float Value();                // at least 0, below 1
  int Range(int min, int max);  // both inclusive, in either order

 private:
  int32_t last;
};

}  // namespace tilenook
