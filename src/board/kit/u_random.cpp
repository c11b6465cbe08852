/*
 * Draws numbers from a linear congruential state, which is scrambled once more for each result.
 * The same seed gives the same sequence.
 */
#include "board/kit/u_random.h"

#include "engine/core/maths.h"

namespace tilenook {
namespace {

constexpr int32_t kModulus = 325648;
constexpr uint32_t kIncrement = 270312;
constexpr uint32_t kMultiplier = 123856;

int32_t Scramble(int32_t value) {
  // Multiplied as unsigned, since signed overflow is undefined. The result may be negative, hence
  // the abs in Value.
  return static_cast<int32_t>(static_cast<uint32_t>(value) * kMultiplier + kIncrement);
}

}  // namespace

float URandom::Value() {
  last = Scramble(last) % kModulus;
  constexpr auto modulus = static_cast<float>(kModulus);
  return std::abs(std::fmod(static_cast<float>(Scramble(last)), modulus) / modulus);
}

int URandom::Range(int min, int max) {
  const auto [low, high] = std::minmax(min, max);
  // Range(5, 2) with a value of 0.9 gives 2 + 4 * 0.9 = 5.6, and so 5.
  return FloorToInt(static_cast<float>(low) + static_cast<float>(high + 1 - low) * Value());
}

}  // namespace tilenook
