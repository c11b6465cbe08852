#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tilenook {

// A seeded stream of numbers that is the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  // The stream for everything that decides the game.
  static Random& Game();
  // The stream for looks and sounds. Drawing from it never changes how a game goes.
  static Random& Cosmetic();
  static void SeedAll(uint64_t seed);

  int Range(int min, int maxExclusive);  // min when the range is empty
  float Range(float min, float max);
  float Value();  // at least 0, below 1

  // One element of a list that is not empty.
  template <typename List>
  decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

  template <typename List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  uint64_t Next();

  uint64_t state;
};

}  // namespace tilenook
