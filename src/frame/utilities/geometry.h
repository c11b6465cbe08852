#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace tilenook::Utilities {

// "1.5,-2". A part that is not a number is 0, and so are both unless there are exactly two.
Vec2 ToVector2(std::string_view text);
std::string Vector2ToString(Vec2 vector);

// How much of `a` is covered by `b`, in whole percent.
float IntersectionPercentage(const Rect& a, const Rect& b);

}  // namespace tilenook::Utilities
