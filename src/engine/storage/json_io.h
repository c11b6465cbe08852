#pragma once

// Slow to compile: include it in sources, never in headers.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace tilenook {

// Throws a std::exception for text that is not JSON, or that is nested deeply enough to harm the stack.
Json ParseJson(std::string_view text);

// Compact. Bytes that are not UTF-8 are replaced, so printing never fails.
std::string PrintJson(const Json& json);

// Reads a member into a field. An absent or null member leaves the field as it is; a member of the wrong
// type throws. A record of our own takes part through `void from_json(const Json&, Record&)`.
template <typename Field>
void ReadMember(const Json& object, const char* key, Field& field) {
  const auto member = object.find(key);
  if (member != object.end() && !member->is_null()) member->get_to(field);
}

}  // namespace tilenook
