#pragma once

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/kit/side.h"

namespace tilenook {

// A position on the board, or a step between two.
struct int2 {
  int x = 0;
  int y = 0;

  // Finds the first "(x, y)" in the text. Throws std::invalid_argument when there is none.
  static int2 Parse(std::string_view text);
  std::string ToString() const;

  int FourSideDistanceTo(int2 other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
  int EightSideDistanceTo(int2 other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)); }

  constexpr int2 operator+(int2 other) const { return {x + other.x, y + other.y}; }
  constexpr int2 operator-(int2 other) const { return {x - other.x, y - other.y}; }
  constexpr int2 operator+(Side side) const { return {x + Utils::X(side), y + Utils::Y(side)}; }
  constexpr int2 operator*(int factor) const { return {x * factor, y * factor}; }
  friend constexpr int2 operator*(int factor, int2 step) { return step * factor; }
  auto operator<=>(const int2&) const = default;
};

namespace Utils {
constexpr int2 ToInt2(Side side) { return int2{} + side; }
}  // namespace Utils

}  // namespace tilenook
