/*
 * Reads what follows a command's name as a text or as numbers, and throws where the words do not
 * fit. Numbers, AreNumbers and Seconds rest on AllNumbers, which accepts the words together or not
 * at all. TakeTrailingNumber shortens the stored text, so a command must call it before Text.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace tilenook {

Arguments::Arguments(std::string_view text) : text(Trim(text)) {}

std::string Arguments::Text() const {
  if (text.empty()) throw std::invalid_argument("An argument is missing");
  // The size check keeps a lone quote from counting as both ends.
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

bool Arguments::AreNumbers(int count) const {
  const auto numbers = AllNumbers();
  return numbers && Count(*numbers) == count;
}

std::vector<double> Arguments::Numbers(int count) const {
  auto numbers = AllNumbers();
  if (!numbers || Count(*numbers) != count)
    throw std::invalid_argument(fmt::format("Expected {} number(s)", count));
  return std::move(*numbers);
}

double Arguments::Seconds() const {
  const double seconds = Numbers(1)[0];
  if (seconds < 0) throw std::invalid_argument("Time only runs forward");
  return seconds;
}

std::optional<double> Arguments::TakeTrailingNumber() {
  const size_t space = text.rfind(' ');
  // The text is trimmed, so a lone "5" has no space and stays where it is, as a name.
  if (space == std::string::npos) return std::nullopt;
  const std::optional<double> number = ParseDouble(text.substr(space));
  if (number) text = Trim(text.substr(0, space));
  return number;
}

std::optional<std::vector<double>> Arguments::AllNumbers() const {
  std::vector<double> numbers;
  for (const std::string& word : Split(text, " ")) {
    if (word.empty()) continue;
    const std::optional<double> number = ParseDouble(word);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace tilenook
