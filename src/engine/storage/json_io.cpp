#include "engine/storage/json_io.h"

#include <stdexcept>

namespace tilenook {
namespace {

constexpr int kMaxDepth = 64;

// The parser copes with any depth, but copying or printing its result recurses.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    switch (text[i]) {
      case '\\': ++i; break;
      case '"': inString = !inString; break;
      case '[':
      case '{': depth += inString ? 0 : 1; break;
      case ']':
      case '}': depth -= inString ? 0 : 1; break;
      default: break;
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (IsTooDeep(text)) throw std::runtime_error("The JSON text is nested too deeply");
  return Json::parse(text);
}

std::string PrintJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace tilenook
