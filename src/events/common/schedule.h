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

// A phrase such as "Time left : {0}" with the short time left in its slot: "Time left : 2d 4h".
std::string TimeLine(std::string_view phrase, double seconds);

}  // namespace Schedule
}  // namespace tilenook
