#include "engine/core/random.h"

namespace tilenook {

Random& Random::Game() {
  static Random stream(0);
  return stream;
}

Random& Random::Cosmetic() {
  static Random stream(~uint64_t{0});
  return stream;
}

void Random::SeedAll(uint64_t seed) {
  Game() = Random(seed);
  Cosmetic() = Random(~seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace tilenook
