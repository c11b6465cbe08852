#include "board/kit/int2.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace tilenook {
namespace {

// Takes a number and the character that must follow it off the front of the text.
bool TakeNumber(std::string_view& text, int& number, char terminator) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  if (error != std::errc{} || !text.starts_with(terminator)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<int2> ReadAfterParenthesis(std::string_view text) {
  int2 point;
  if (!TakeNumber(text, point.x, ',')) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (!TakeNumber(text, point.y, ')')) return std::nullopt;
  return point;
}

}  // namespace

int2 int2::Parse(std::string_view text) {
  for (size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1)) {
    if (const auto point = ReadAfterParenthesis(text.substr(at + 1))) return *point;
  }
  throw std::invalid_argument(
      fmt::format("Can't to parse \"{}\" to int2 format. It must have next format: (int,int)", text));
}

// A saved session prints one for each cell, so it is written out rather than formatted, which costs more.
std::string int2::ToString() const {
  char text[32] = "(";
  char* end = std::to_chars(text + 1, std::end(text), x).ptr;
  end = std::copy_n(", ", 2, end);
  end = std::to_chars(end, std::end(text), y).ptr;
  *end++ = ')';
  return {text, end};
}

}  // namespace tilenook
