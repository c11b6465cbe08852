#pragma once

#include <string>
#include <string_view>

namespace tilenook {

// In the Arabic block or one of its two blocks of presentation forms.
constexpr bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Joins Arabic letters into their presentation forms and puts each line into visual order, left to right,
// as Text shows it. Brackets are moved but not mirrored.
std::string ShapeArabic(std::string_view text);

}  // namespace tilenook
