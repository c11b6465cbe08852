#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_span.h"

namespace tilenook {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The English name: "Sunday".
std::string_view ToString(Weekday day);

// A calendar date and time of day to the millisecond, with no zone of its own, from year 1 to year 9999
// (results beyond that are clamped). The default value is "unset": the smallest date, not 1970.
class DateTime {
 public:
  constexpr DateTime() = default;
  // A month or day out of range carries over: month 13 is January of the next year.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromUnixMilliseconds(int64_t count) {
    DateTime date;
    date.milliseconds = count < kMin ? kMin : (count > kMax ? kMax : count);
    return date;
  }
  static constexpr DateTime Epoch() { return FromUnixMilliseconds(0); }
  static constexpr DateTime Max() { return FromUnixMilliseconds(kMax); }
  // Reads "2030-01-08", optionally followed by "T10:00", ":00", ".250" and a zone ("Z", "+02:00").
  // A time with a zone comes back as UTC.
  static std::optional<DateTime> ParseIso(std::string_view text);
  static int DaysInMonth(int year, int month);

  constexpr int64_t UnixMilliseconds() const { return milliseconds; }
  constexpr bool IsSet() const { return milliseconds != kMin; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const;
  // Midnight at the start of this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // Keeps the day of the month, or takes the last day of a shorter month.
  DateTime AddMonths(int count) const;

  // Fields: yyyy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, mm, ss, fff; names are English. Anything else,
  // and text between single quotes, is copied.
  std::string Format(std::string_view pattern) const;
  // "2030-01-08T10:00:00", with ".250" when there are milliseconds.
  std::string ToIso() const;
  // "01/08/2030 10:00:00", for logs.
  std::string ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

  constexpr DateTime operator+(TimeSpan span) const {
    return FromUnixMilliseconds(milliseconds + span.TotalMilliseconds());
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const {
    return TimeSpan::FromMilliseconds(milliseconds - other.milliseconds);
  }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kMin = -62'135'596'800'000;
  static constexpr int64_t kMax = 253'402'300'799'999;

  int64_t milliseconds = kMin;  // Since 1970-01-01.
};

}  // namespace tilenook
