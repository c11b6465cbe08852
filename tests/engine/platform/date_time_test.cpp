/*
 * Covers dates as values, their text forms, and the clock that supplies them. Most checks compare
 * ISO text, which makes a wrong field easy to see. The clock test changes the process's time zone
 * and then replaces the real clock with one that advances with the frames.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/wall_clock.h"
#include "support/frames.h"

namespace tilenook {
namespace {

TEST(DateTimeTest, UnsetIsTheSmallestDateAndNot1970) {
  EXPECT_FALSE(DateTime().IsSet());
  EXPECT_TRUE(DateTime::Epoch().IsSet());
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00"), DateTime());
  // Arithmetic stops at the ends of the range instead of wrapping, also for a count of days far
  // beyond what an integer holds.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::Epoch().AddDays(1e300), DateTime::Max());
}

TEST(DateTimeTest, FollowsTheCalendar) {
  const DateTime date(2028, 1, 31, 14, 5, 9);
  EXPECT_EQ(date.UnixMilliseconds(), 1'832'940'309'000);
  // A day that the target month lacks becomes its last day: the 31st turns into 29 February in the
  // leap year 2028, and into 30 November two months back.
  EXPECT_EQ(date.AddMonths(1).ToIso(), "2028-02-29T14:05:09");
  EXPECT_EQ(date.AddMonths(-2).ToIso(), "2027-11-30T14:05:09");
  EXPECT_EQ(date.AddMonths(11).ToIso(), "2028-12-31T14:05:09");
  // The quoted M is copied as a letter; unquoted it would give the month.
  EXPECT_EQ(date.Format("dddd ddd d MMMM MMM, dd-MM-yyyy_H:mm G'M'T"),
            "Monday Mon 31 January Jan, 31-01-2028_14:05 GMT");
  EXPECT_EQ((DateTime::Epoch() - TimeSpan::FromMilliseconds(1)).ToIso(), "1969-12-31T23:59:59.999");
}

TEST(DateTimeTest, ParsesIsoTextAndRefusesAnythingElse) {
  for (const auto& [text, utc] : {std::pair{"2030-01-08", "2030-01-08T00:00:00"},
                                  {"2030-01-08T10:00Z", "2030-01-08T10:00:00"},
                                  {"2030-01-08T01:00:00.2509999+02:30", "2030-01-07T22:30:00.250"},
                                  {"2030-01-08 23:00:00-0100", "2030-01-09T00:00:00"}}) {
    // An offset is subtracted to reach UTC, so 01:00 at +02:30 is 22:30 on the day before. Digits
    // past the millisecond are cut and not rounded: .2509999 gives .250.
    EXPECT_EQ(DateTime::ParseIso(text).value_or(DateTime()).ToIso(), utc);
  }
  for (const char* text :
       {"", "2030-1-8", "2030-02-29", "2030-13-01", "2030-01-08T24:00", "2030-01-08T10:00x"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(WallClockTest, UsesTheDevicesZoneUntilItIsSimulatedAndThenMovesWithTheFrames) {
  // In a TZ value the sign is reversed: JST-9 lies nine hours ahead of UTC, so 10:00 becomes
  // 19:00. The C library takes the new value on tzset.
  setenv("TZ", "JST-9", 1);
  tzset();
  const DateTime start(2030, 1, 8, 10);
  EXPECT_EQ(WallClock::ToLocal(start).Hour(), 19);

  WallClock::Simulate(start, TimeSpan::FromHours(-3));
  RunSeconds(60);
  EXPECT_EQ(WallClock::UtcNow().ToIso(), "2030-01-08T10:01:00");
  EXPECT_EQ(WallClock::LocalNow().ToIso(), "2030-01-08T07:01:00");
}

}  // namespace
}  // namespace tilenook
