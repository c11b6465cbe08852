#include "services/text_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace tilenook::Utilities {
namespace {

// Unicode's own casing, with no language's exceptions.
const std::ctype<wchar_t>& Letters() {
  static const std::locale locale("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

char32_t Upper(char32_t c) { return Letters().toupper(static_cast<wchar_t>(c)); }
char32_t Lower(char32_t c) { return Letters().tolower(static_cast<wchar_t>(c)); }
bool IsUpper(char32_t c) { return Lower(c) != c; }
bool IsLower(char32_t c) { return Upper(c) != c; }
bool IsLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
bool IsInWord(char32_t c) { return IsLetter(c) || c == '\'' || (c >= '0' && c <= '9'); }

std::string MapCharacters(std::string_view text, char32_t (*change)(char32_t)) {
  std::u32string characters = FromUtf8(text);
  std::transform(characters.begin(), characters.end(), characters.begin(), change);
  return ToUtf8(characters);
}

std::string GroupDigits(std::string number) {
  const int first = number.starts_with('-') ? 1 : 0;
  const int end = static_cast<int>(std::min(number.find('.'), number.size()));
  for (int at = end - 3; at > first; at -= 3) number.insert(at, ",");
  return number;
}

}  // namespace

std::string ToTitleCase(std::string_view text) {
  std::u32string characters = FromUtf8(text);
  const auto end = characters.end();
  for (auto word = std::find_if(characters.begin(), end, IsLetter); word != end;) {
    const auto wordEnd = std::find_if_not(word, end, IsInWord);
    if (std::any_of(word, wordEnd, IsLower)) {
      std::transform(word, wordEnd, word, Lower);
      *word = Upper(*word);
    }
    word = std::find_if(wordEnd, end, IsLetter);
  }
  return ToUtf8(characters);
}

std::string ToSentenceCase(std::string_view word) {
  std::u32string characters = FromUtf8(word);
  if (!characters.empty()) characters[0] = Upper(characters[0]);
  return ToUtf8(characters);
}

std::string ToTitleCaseWithSpaces(std::string_view word) {
  std::u32string characters = FromUtf8(ToSentenceCase(word));
  for (size_t i = 1; i + 2 < characters.size(); ++i) {
    if (characters[i] != '_' && characters[i] != ' ') continue;
    characters[i++] = ' ';
    characters[i] = Upper(characters[i]);
  }
  return ToUtf8(characters);
}

std::string ToLowerCase(std::string_view text) { return MapCharacters(text, Lower); }
std::string ToUpperCase(std::string_view text) { return MapCharacters(text, Upper); }

std::string TitleCaseToSnakeCase(std::string_view text) { return ReplaceAll(ToLower(text), " ", "_"); }

std::string SnakeCaseToPascalCase(std::string_view text) {
  std::string result;
  for (const std::string& word : Split(text, "_")) result += ToSentenceCase(word);
  return result;
}

std::string PascalCaseToSnakeCase(std::string_view text) {
  std::u32string result;
  for (const char32_t c : FromUtf8(text)) {
    if (IsUpper(c) && !result.empty()) result += '_';
    result += Lower(c);
  }
  return ToUtf8(result);
}

std::string AddSpacesToSentence(std::string_view text) {
  std::u32string result;
  for (const char32_t c : FromUtf8(text)) {
    if (IsUpper(c) && !result.empty() && result.back() != ' ') result += ' ';
    result += c;
  }
  return ToUtf8(result);
}

std::string RemoveSpacesAndAposthropes(std::string_view text) {
  std::string result(text);
  std::erase_if(result, [](char c) { return c == ' ' || c == '_' || c == '\''; });
  return result;
}

std::string AddCommas(int number) { return GroupDigits(std::to_string(number)); }
std::string AddCommas(double number) { return GroupDigits(fmt::format("{:.0f}", number)); }
std::string AddCommas(float number) { return GroupDigits(fmt::format("{:.2f}", number)); }

std::string GetIcon(std::string_view iconName) { return fmt::format("<sprite name=\"{}\">", iconName); }

}  // namespace tilenook::Utilities
