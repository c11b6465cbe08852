/*
 * Compares dotted versions number by number as vectors, so that 1.10 ranks above 1.9, which
 * comparing the texts would reverse.
 */
#include "frame/utilities/version.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace tilenook::Utilities {
namespace {

// Without trailing zeros, so that "1.2" and "1.2.0" compare equal.
std::vector<int> Numbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(version, ".")) {
    numbers.push_back(ParseInt(piece).value_or(-1));
    // A piece that is no number became -1 above, so this one test refuses both it and a negative
    // number.
    if (numbers.back() < 0) throw std::invalid_argument("Not a version: '" + std::string(version) + "'");
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

std::string_view AppVersion() { return TILENOOK_VERSION; }

bool IsCurrentVersionEnough(std::string_view minVersion) {
  return Numbers(AppVersion()) >= Numbers(minVersion);
}

}  // namespace tilenook::Utilities
