#pragma once

#include <string>

#include "engine/platform/date_time.h"

// The calendar of the live events, in UTC.
namespace tilenook {

enum class EventStatus { NotReady, Countdown, OnProgress, Expired };

namespace Schedule {

// 00:00 of the first such weekday, counting from today.
DateTime Next(Weekday day);
double SecondsUntil(DateTime date);

// "Time left : 2d 4h"; the time comes first when the label reads from right to left.
std::string TimeLine(const std::string& label, double seconds);

}  // namespace Schedule
}  // namespace tilenook
