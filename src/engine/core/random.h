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

  // Defined here, as a burst of particles draws some ten of them for each.
  int Range(int min, int maxExclusive) {  // min when the range is empty
    if (maxExclusive <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }  // at least 0, below 1
  // Takes a number's turn without working it out, for a range of one value.
  void Skip() { state += kGamma; }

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
  // SplitMix64.
  static constexpr uint64_t kGamma = 0x9e3779b97f4a7c15;
  uint64_t Next() {
    uint64_t bits = state += kGamma;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  uint64_t state;
};

}  // namespace tilenook
