#pragma once

#include <string_view>

namespace tilenook::Utilities {

// "1.0.0".
std::string_view AppVersion();

// Whether the app's version is at least this dotted one. Throws when it is malformed.
bool IsCurrentVersionEnough(std::string_view minVersion);

}  // namespace tilenook::Utilities
