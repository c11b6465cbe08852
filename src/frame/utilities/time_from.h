#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace tilenook::Utilities {

// How long before `from` the moment `to` lies: "1h 30m ago", "current", or "2d" when it lies after.
std::string TimeFrom(DateTime from, DateTime to);

}  // namespace tilenook::Utilities
