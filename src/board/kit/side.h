/*
 * Does arithmetic on directions through their enum values. Turning adds steps modulo eight, and
 * small tables give the x and y step of a side, from which its horizontal and vertical parts
 * follow. The order of the enum is therefore fixed by the code below.
 */
#pragma once

#include <array>

namespace tilenook {

// The eight neighbour directions, counter-clockwise from the right, with y growing upward.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

namespace Utils {

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

// One step is an eighth of a turn counter-clockwise.
constexpr Side RotateSide(Side side, int steps) {
  // The mask wraps both ways: BottomRight plus 2 is 9, which gives 1, TopRight; Right minus 1
  // gives 7, BottomRight. Null must be ruled out first, since -1 with no steps also gives 7.
  return static_cast<Side>((static_cast<int>(side) + steps) & 7);
}
constexpr Side MirrorSide(Side side) { return RotateSide(side, 4); }
constexpr bool IsNotNull(Side side) { return side != Side::Null; }
// Null counts as not straight, because -1 % 2 is -1.
constexpr bool IsStraight(Side side) { return static_cast<int>(side) % 2 == 0; }

// The index is shifted by one so that Null reads the leading 0: TopLeft is 3 and reads entry 4,
// which is -1.
constexpr int X(Side side) { return std::array{0, 1, 1, 0, -1, -1, -1, 0, 1}[static_cast<int>(side) + 1]; }
constexpr int Y(Side side) { return std::array{0, 0, 1, 1, 1, 0, -1, -1, -1}[static_cast<int>(side) + 1]; }

// TopLeft gives Left, and Top gives Null.
constexpr Side Horizontal(Side side) { return std::array{Side::Left, Side::Null, Side::Right}[X(side) + 1]; }
constexpr Side Vertical(Side side) { return std::array{Side::Bottom, Side::Null, Side::Top}[Y(side) + 1]; }
constexpr float ToAngle(Side side) { return IsNotNull(side) ? static_cast<float>(side) * 45 : 0; }

}  // namespace Utils
}  // namespace tilenook
