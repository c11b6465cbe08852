#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "frame/rewards/regular_data.h"

namespace tilenook::Utilities {

// An object of each reward's name and amount. Throws when a name comes twice.
nlohmann::ordered_json RegularDataToDictionary(const std::vector<RegularData>& rewards);

// With `addQuoteEscapes`, every quote has a backslash before it.
std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

}  // namespace tilenook::Utilities
