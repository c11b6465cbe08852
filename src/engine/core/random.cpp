/*
 * Holds the two shared streams, created on first use with fixed seeds, so that even an unseeded
 * run repeats.
 */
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
  // Assigns in place, so references to the streams stay valid.
  Game() = Random(seed);
  Cosmetic() = Random(~seed);
}

}  // namespace tilenook
