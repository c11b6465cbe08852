/*
 * Turns rewards into a JSON object of amounts by name, and JSON into text that can be placed
 * inside a quoted string.
 */
#include "frame/utilities/dictionaries.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/storage/json_io.h"

namespace tilenook::Utilities {

Json RegularDataToDictionary(const std::vector<RegularData>& rewards) {
  Json amounts = Json::object();
  for (const RegularData& reward : rewards) {
    // Checked first because the assignment below would silently replace the earlier amount.
    if (amounts.contains(reward.name)) throw std::invalid_argument("Two rewards are named " + reward.name);
    amounts[reward.name] = reward.amount;
  }
  return amounts;
}

std::string ConvertToJsonString(const Json& data, bool addQuoteEscapes) {
  return addQuoteEscapes ? ReplaceAll(PrintJson(data), "\"", "\\\"") : PrintJson(data);
}

}  // namespace tilenook::Utilities
