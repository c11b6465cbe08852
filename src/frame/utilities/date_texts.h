#pragma once

#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace tilenook::Utilities {

// The milliseconds from 1900 to now, in UTC.
double LocalTime();

// Between a UTC date and its text in the device's zone: "Tue Jan 8 12:00:00 GMT+0200 2030".
std::string DateTimeToAS3Date(DateTime date);
// The offset may hold a colon. Throws for any other text.
DateTime AS3DateToDateTime(std::string_view text);

}  // namespace tilenook::Utilities
