#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tilenook {

class Text;

// Puts the values in place of "{0}", "{1}" and so on; anything else in the phrase, and in the values, stays
// as it is. Phrases can be downloaded, so never hand one to a formatting function.
std::string FillPhrase(std::string_view phrase, std::initializer_list<std::string_view> values);
inline std::string FillPhrase(std::string_view phrase, std::string_view value) {
  return FillPhrase(phrase, {value});
}
inline std::string FillPhrase(std::string_view phrase, int value) {
  return FillPhrase(phrase, std::to_string(value));
}

namespace Utilities {

// The phrase in the current language, ready to show, or else the fallback.
std::string GetTranslationText(std::string_view key, std::string_view fallback = {});

// Call it once after each SetText that may be Arabic, when the field has its size: it makes wrapped Arabic
// read from the top line down. Left-aligned Arabic moves to the right; other text goes to the side asked for.
// An inactive field is left alone.
void CheckArabicMultiline(Text& field, bool isRightAlignment = false);

// Moves left-aligned text to the right or right-aligned text to the left. Centred text stays.
void ChangeAlignment(Text& field, bool rightAlignment);

// Whether the current language is read from the right, so that a row starts at its right end.
bool ReadsRightToLeft();

}  // namespace Utilities
}  // namespace tilenook
