#pragma once

#include <bit>

// An int as a set of the positions 0 to 31.
namespace tilenook::Utilities {

constexpr bool TestBinaryIntValue(int value, int position) {
  return position >= 0 && position < 32 && (static_cast<unsigned>(value) >> position & 1) != 0;
}

constexpr int SetBinaryIntValue(int value, int position) {
  return position >= 0 && position < 32 ? value | static_cast<int>(1u << position) : value;
}

// 0 for a negative value.
constexpr int BitCount(int value) { return value < 0 ? 0 : std::popcount(static_cast<unsigned>(value)); }

}  // namespace tilenook::Utilities
