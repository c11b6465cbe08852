/*
 * Converts between UTC dates and a text form that carries the weekday, month name, time, zone
 * offset and year. Writing shifts the date to the device's zone and records the offset; reading
 * rearranges the words into ISO form and leaves the rest to the ISO parser.
 */
#include "frame/utilities/date_texts.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/platform/wall_clock.h"

namespace tilenook::Utilities {
namespace {

// 0 for a name that is no month's.
int MonthNumber(std::string_view name) {
  // Counts down from December, comparing with the same "MMM" format that DateTimeToAS3Date writes
  // with. "Mar" stops at 3.
  int month = 12;
  while (month > 0 && DateTime(2000, month, 1).Format("MMM") != name) --month;
  return month;
}

std::optional<DateTime> ParseAS3Date(std::string_view text) {
  const auto words = Split(text, " ");
  // The words are weekday, month, day, time, offset and year. The weekday is not checked against
  // the date.
  if (words.size() != 6 || !words[4].starts_with("GMT")) return std::nullopt;
  // "GMT+02:00" and "GMT+0200" both become "+0200", and the colon is put back for ISO below.
  std::string offset = ReplaceAll(words[4].substr(3), ":", "");
  if (offset.size() != 5) return std::nullopt;
  // "Tue Jan 8 12:00:00 GMT+0200 2030" becomes "2030-01-08T12:00:00+02:00". An unknown month
  // becomes 00, which no ISO date has.
  return DateTime::ParseIso(fmt::format("{}-{:02}-{:0>2}T{}{}", words[5], MonthNumber(words[1]), words[2],
                                        words[3], offset.insert(3, ":")));
}

}  // namespace

double LocalTime() {
  return static_cast<double>((WallClock::UtcNow() - DateTime(1900, 1, 1)).TotalMilliseconds());
}

std::string DateTimeToAS3Date(DateTime date) {
  const DateTime local = WallClock::ToLocal(date);
  const int minutes = static_cast<int>((local - date).TotalMinutes());
  // The sign is written separately and the parts are taken from the absolute value, since a
  // negative offset would otherwise put a sign on each. -210 minutes gives "-0330".
  return fmt::format("{} GMT{}{:02}{:02} {}", local.Format("ddd MMM d HH:mm:ss"), minutes < 0 ? '-' : '+',
                     std::abs(minutes) / 60, std::abs(minutes) % 60, local.Format("yyyy"));
}

DateTime AS3DateToDateTime(std::string_view text) {
  const auto date = ParseAS3Date(text);
  if (!date) throw std::invalid_argument("Not a date: " + std::string(text));
  return *date;
}

}  // namespace tilenook::Utilities
