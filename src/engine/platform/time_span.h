/*
 * Holds a length of time as one signed 64-bit count of milliseconds, so that sums and comparisons
 * are exact integer work. The factories that take fractional units share one step that rounds and
 * bounds them. The totals give the whole span in one unit, while the countdown fields split it
 * into parts.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace tilenook {

// A signed length of time in whole milliseconds.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMilliseconds(int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * kSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * kMinute); }
  static constexpr TimeSpan FromHours(double count) { return Rounded(count * kHour); }
  static constexpr TimeSpan FromDays(double count) { return Rounded(count * kDay); }

  constexpr int64_t TotalMilliseconds() const { return milliseconds; }
  constexpr double TotalSeconds() const { return static_cast<double>(milliseconds) / kSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(milliseconds) / kMinute; }
  constexpr double TotalHours() const { return static_cast<double>(milliseconds) / kHour; }
  constexpr double TotalDays() const { return static_cast<double>(milliseconds) / kDay; }

  // The fields of a countdown, each with the sign of the span.
  constexpr int Days() const { return static_cast<int>(milliseconds / kDay); }
  // The remainder drops the whole days before the division counts hours. 90,061,000 ms gives 1
  // day, 1 hour, 1 minute and 1 second; -90,000 ms gives -1 minute and -30 seconds, as integer
  // division truncates toward zero.
  constexpr int Hours() const { return static_cast<int>(milliseconds % kDay / kHour); }
  constexpr int Minutes() const { return static_cast<int>(milliseconds % kHour / kMinute); }
  constexpr int Seconds() const { return static_cast<int>(milliseconds % kMinute / kSecond); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
  constexpr TimeSpan operator-() const { return TimeSpan(-milliseconds); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t kSecond = 1000;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  constexpr explicit TimeSpan(int64_t milliseconds) : milliseconds(milliseconds) {}

  static constexpr TimeSpan Rounded(double milliseconds) {
    constexpr double kLongest = 1e15;  // More than the whole calendar, and far from overflowing.
    // The negated test also catches NaN, which fails every comparison and would make the cast
    // below undefined.
    if (!(milliseconds < kLongest)) milliseconds = kLongest;
    if (milliseconds < -kLongest) milliseconds = -kLongest;
    // The cast truncates toward zero, so half a millisecond is first added away from zero: 2.5
    // becomes 3 and -2.5 becomes -3.
    return TimeSpan(static_cast<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)));
  }

  int64_t milliseconds = 0;
};

}  // namespace tilenook
