/*
 * Converts between a DateTime's millisecond count and calendar fields, and between dates and text.
 * The calendar getters work their field out from the day on each call, so nothing has to be kept
 * in step. Parsing goes through FieldReader, which notes a failure and reads on, so ParseIso
 * checks once at the end. Formatting takes the pattern apart into runs of the same letter.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace tilenook {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

chrono::sys_days DayOf(DateTime date) {
  // Floor rounds towards the past, so one millisecond before 1970 falls on 31 December 1969; plain
  // truncation would put it on 1 January 1970.
  return chrono::floor<chrono::days>(chrono::sys_seconds() + chrono::milliseconds(date.UnixMilliseconds()));
}

chrono::year_month_day CalendarOf(DateTime date) { return DayOf(date); }

DateTime Midnight(chrono::sys_days day) {
  return DateTime::FromUnixMilliseconds(chrono::milliseconds(day.time_since_epoch()).count());
}

std::string NumberOrName(int number, std::string_view name, size_t letters) {
  // For the fifth month, one letter gives "5", two give "05", three "May" and more the full name.
  if (letters <= 2) return fmt::format("{:0{}}", number, letters);
  return std::string(letters == 3 ? name.substr(0, 3) : name);
}

std::string FormatField(DateTime date, char letter, size_t count) {
  switch (letter) {
    // Four digits however many letters the pattern has; likewise 'f' gives three.
    case 'y': return fmt::format("{:04}", date.Year());
    case 'M': return NumberOrName(date.Month(), kMonthNames[date.Month() - 1], count);
    case 'd': return NumberOrName(date.Day(), ToString(date.DayOfWeek()), count);
    case 'H': return fmt::format("{:0{}}", date.Hour(), count);
    case 'm': return fmt::format("{:0{}}", date.Minute(), count);
    case 's': return fmt::format("{:0{}}", date.Second(), count);
    // The time of day counts from midnight and is not negative, even before 1970: the count -1
    // gives 999.
    case 'f': return fmt::format("{:03}", date.TimeOfDay().TotalMilliseconds() % 1000);
    default: return std::string(count, letter);
  }
}

// Takes the fields of a date off the front of a text and remembers whether any was malformed.
struct FieldReader {
  std::string_view text;
  bool valid = true;

  bool AtDigit() const { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

  bool Accept(char mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(1);
    return true;
  }

  void Expect(char mark) { valid &= Accept(mark); }

  int Number(int digits, int min, int max) {
    int value = 0;
    // Stops early at anything but a digit, and the digits left over then make the result invalid:
    // "7:" fails as a two-digit number. The value is returned all the same, so it means something
    // only while `valid` holds.
    for (; digits > 0 && AtDigit(); --digits, text.remove_prefix(1)) value = value * 10 + (text[0] - '0');
    valid &= digits == 0 && value >= min && value <= max;
    return value;
  }

  TimeSpan HoursAndMinutes() {
    const int hours = Number(2, 0, 23);
    // The colon is optional, so "0200" reads like "02:00".
    Accept(':');
    return TimeSpan::FromMinutes(hours * 60 + Number(2, 0, 59));
  }

  TimeSpan Fraction() {
    int total = 0;
    // The first digit is worth 100 ms, so ".25" is 250. From the fourth digit on the worth is 0:
    // ".2567" gives 256, with the last digit read but dropped.
    for (int worth = 100; AtDigit(); worth /= 10) total += worth * Number(1, 0, 9);
    return TimeSpan::FromMilliseconds(total);
  }

  TimeSpan UtcTimeOfDay() {
    TimeSpan time = HoursAndMinutes();
    if (Accept(':')) time = time + TimeSpan::FromSeconds(Number(2, 0, 59));
    if (Accept('.')) time = time + Fraction();
    // A zone ahead of UTC is subtracted: 10:00+02:00 is 08:00. The result may be negative, as for
    // 01:00+02:00, and then takes the date back to the day before.
    if (Accept('+')) return time - HoursAndMinutes();
    if (Accept('-')) return time + HoursAndMinutes();
    Accept('Z');
    return time;
  }
};

}  // namespace

std::string_view ToString(Weekday day) { return kDayNames.at(static_cast<size_t>(day)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month is carried over into the year before a day is chosen, and the day is then added as a
  // span. Month 0 is December of the year before, and 32 January is 1 February.
  const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
  *this = Midnight(first).AddDays(day - 1).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  FieldReader reader{text};
  const int year = reader.Number(4, 1, 9999);
  reader.Expect('-');
  const int month = reader.Number(2, 1, 12);
  reader.Expect('-');
  // After a bad year or month the upper bound is 0, which no day meets, and DaysInMonth is not
  // asked about a month that does not exist.
  const int day = reader.Number(2, 1, reader.valid ? DaysInMonth(year, month) : 0);
  const TimeSpan time = reader.Accept('T') || reader.Accept(' ') ? reader.UtcTimeOfDay() : TimeSpan();
  // Text left after the last field makes the whole date invalid.
  if (!reader.valid || !reader.text.empty()) return std::nullopt;
  return DateTime(year, month, day) + time;
}

int DateTime::DaysInMonth(int year, int month) {
  // The month must be from 1 to 12. Leap years are allowed for: February 2028 has 29 days.
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }
Weekday DateTime::DayOfWeek() const {
  return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}
DateTime DateTime::Date() const { return Midnight(DayOf(*this)); }

DateTime DateTime::AddMonths(int count) const {
  // Starts from the first of the month, because the constructor would carry a day such as 31
  // February over into March. From 31 January 2030, one month on is 28 February.
  const DateTime first(Year(), Month() + count, 1);
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  bool quoted = false;
  while (!pattern.empty()) {
    const char letter = pattern[0];
    // Quotes are taken one by one, so two in a row switch quoting on and off and add nothing. The
    // minimum covers a run that reaches the end of the pattern, where the search finds nothing.
    const size_t count = letter == '\'' ? 1 : std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\'') {
      quoted = !quoted;
    } else {
      text += quoted ? std::string(count, letter) : FormatField(*this, letter, count);
    }
    pattern.remove_prefix(count);
  }
  return text;
}

std::string DateTime::ToIso() const {
  return Format(milliseconds % 1000 == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fff");
}

}  // namespace tilenook
