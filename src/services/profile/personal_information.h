#pragma once

#include <string>

namespace tilenook::PersonalInformation {

// The device's id, which is also kept in the player record. Never log it.
std::string DeviceUID();

}  // namespace tilenook::PersonalInformation
