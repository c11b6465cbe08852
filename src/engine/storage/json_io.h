#pragma once

// Slow to compile: include it in sources, never in headers.
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace tilenook {

// Throws a std::exception for text that is not JSON, or that is nested deeply enough to harm the stack.
Json ParseJson(std::string_view text);

// Compact. Bytes that are not UTF-8 are replaced, so printing never fails.
std::string PrintJson(const Json& json);

// Use this, not `get`, for numbers from outside: one that is too large for its type becomes the nearest that
// fits, where `get` wraps it round or is undefined. A value of the wrong type throws.
template <typename Value>
Value ValueOf(const Json& json) {
  if constexpr (std::is_enum_v<Value>) {
    return static_cast<Value>(ValueOf<std::underlying_type_t<Value>>(json));
  } else if constexpr (std::same_as<Value, std::vector<int>>) {
    Value numbers;
    for (const Json& number : json.get_ref<const Json::array_t&>()) numbers.push_back(ValueOf<int>(number));
    return numbers;
  } else {
    if constexpr (std::is_arithmetic_v<Value> && !std::same_as<Value, bool>) {
      using Limits = std::numeric_limits<Value>;
      const double number = json.is_number() ? json.get<double>() : 1;
      if (number >= static_cast<double>(Limits::max())) return Limits::max();
      if (number <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    }
    return json.get<Value>();
  }
}

// Reads a member into a field. An absent or null member leaves the field as it is; a member of the wrong
// type throws. A record of our own takes part through `void from_json(const Json&, Record&)`.
template <typename Field>
void ReadMember(const Json& object, const char* key, Field& field) {
  const auto member = object.find(key);
  if (member != object.end() && !member->is_null()) field = ValueOf<Field>(*member);
}

}  // namespace tilenook
