/*
 * Converts vectors to and from comma-separated text, and measures how far one rect covers another.
 */
#include "frame/utilities/geometry.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace tilenook::Utilities {

Vec2 ToVector2(std::string_view text) {
  const auto parts = Split(text, ",");
  // "3,x" gives (3, 0), but "1,2,3" gives (0, 0).
  if (parts.size() != 2) return {};
  return {ParseFloat(parts[0]).value_or(0), ParseFloat(parts[1]).value_or(0)};
}

std::string Vector2ToString(Vec2 vector) { return fmt::format("{},{}", vector.x, vector.y); }

float IntersectionPercentage(const Rect& a, const Rect& b) {
  const Vec2 overlap = a.Intersection(b).Size();
  // Also keeps an empty `a` from reaching the division by its area. With `a` 10 by 10 and an
  // overlap of 4 by 5, the result is 20.
  if (overlap.x <= 0 || overlap.y <= 0) return 0;
  return std::rint(100 * overlap.x * overlap.y / (a.Width() * a.Height()));
}

}  // namespace tilenook::Utilities
