/*
 * Cuts, joins, recases and parses text byte by byte. ReplaceAll is a Split followed by a Join,
 * EqualsIgnoringCase compares lowered copies, and the four number parsers share one template that
 * trims first and gives an empty optional on failure.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tilenook {
namespace {

std::string ShiftLetters(std::string_view text, char first, char newFirst) {
  std::string result(text);
  for (char& c : result) {
    // The distance from `first` carries over: 'C' lies 2 past 'A' and becomes 'c'. Bytes outside
    // the 26 letters, those of UTF-8 sequences included, stay as they are.
    if (c >= first && c < first + 26) c = static_cast<char>(c - first + newFirst);
  }
  return result;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  std::string digits = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
  // therefore fails.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Stopping before the end rejects "12px"; isfinite rejects the "inf" and "nan" that from_chars
  // reads as floating-point numbers.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it skips the loop and the text stays
  // whole. "a,,b" gives "a", "" and "b".
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool ContainsText(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Without a slash, npos + 1 wraps to 0 and keeps everything. The result views the caller's text,
// which must outlive it.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace tilenook
