/*
 * Words the gap between two moments by its largest unit, adding minutes only beside hours.
 */
#include "frame/utilities/time_from.h"

#include <fmt/format.h>

#include <algorithm>

namespace tilenook::Utilities {
namespace {

std::string LargestUnit(TimeSpan span) {
  if (span.Days() > 0) return fmt::format("{}d", span.Days());
  if (span.Hours() > 0) return fmt::format("{}h {}m", span.Hours(), span.Minutes());
  if (span.Minutes() > 0) return fmt::format("{}m", span.Minutes());
  // A gap of less than a second would read "0s"; it is raised to "1s".
  return fmt::format("{}s", std::max(span.Seconds(), 1));
}

}  // namespace

std::string TimeFrom(DateTime from, DateTime to) {
  if (from == to) return "current";
  return from > to ? LargestUnit(from - to) + " ago" : LargestUnit(to - from);
}

}  // namespace tilenook::Utilities
