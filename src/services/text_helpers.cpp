/*
 * Changes the case of text, converts between naming styles and groups the digits of numbers,
 * following the rules of the given language. The casing functions that take a language decode
 * UTF-8 to whole characters, change them through UpperOf and LowerOf, and encode the result again.
 * Numbers pass through GroupDigits as text.
 */
#include "services/text_helpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"
#include "services/localisation/phrase_table.h"

namespace tilenook::Utilities {
namespace {

// Unicode's own casing, with no language's exceptions.
const std::ctype<wchar_t>& Letters() {
  // Built once, on first use, and kept for the whole run, so the facet reference handed out stays
  // valid. The constructor throws std::runtime_error if the system has no locale of this name.
  static const std::locale locale("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(locale);
}

char32_t Upper(char32_t c) { return Letters().toupper(static_cast<wchar_t>(c)); }
char32_t Lower(char32_t c) { return Letters().tolower(static_cast<wchar_t>(c)); }
bool IsUpper(char32_t c) { return Letters().is(std::ctype_base::upper, static_cast<wchar_t>(c)); }
bool IsLower(char32_t c) { return Letters().is(std::ctype_base::lower, static_cast<wchar_t>(c)); }
bool IsLetter(char32_t c) { return Letters().is(std::ctype_base::alpha, static_cast<wchar_t>(c)); }
// Apostrophes and digits continue a word, so "don't" is one word and its t stays small.
bool IsInWord(char32_t c) { return IsLetter(c) || c == '\'' || (c >= '0' && c <= '9'); }

// Turkish dots its capital i and keeps the dotless i apart; every other shipped language follows Unicode.
bool HasDottedCapitalI(std::string_view language) { return language == "TR"; }

// One letter may become two: German has no capital of "ß" in everyday writing, so it becomes "SS".
std::u32string UpperOf(char32_t c, std::string_view language) {
  if (c == U'ß') return U"SS";
  if (c == U'i' && HasDottedCapitalI(language)) return U"İ";
  return {Upper(c)};
}

std::u32string LowerOf(char32_t c, std::string_view language) {
  if (c == U'I' && HasDottedCapitalI(language)) return U"ı";
  // Applies to every language, so the dotted capital comes back as a plain i outside Turkish too.
  if (c == U'İ') return U"i";
  return {Lower(c)};
}

std::u32string Mapped(std::u32string_view characters, std::string_view language,
                      std::u32string (*change)(char32_t, std::string_view)) {
  // Built as a new string because the length can change: "straße" becomes "STRASSE".
  std::u32string result;
  for (const char32_t c : characters) result += change(c, language);
  return result;
}

// Dutch raises "ij" at the start of a word as one letter: "IJsbeer".
std::u32string WithCapital(std::u32string_view word, std::string_view language) {
  // The minimum with the word's size makes an empty word raise nothing and come back empty.
  const size_t raised = std::min<size_t>(language == "NL" && word.starts_with(U"ij") ? 2 : 1, word.size());
  return Mapped(word.substr(0, raised), language, UpperOf) + std::u32string(word.substr(raised));
}

// The languages that do not group digits with a comma. Arabic keeps the Western digits that the game shows it
// in, and with them the comma that Arabic writes between such digits.
constexpr std::pair<std::string_view, std::string_view> kGroupSeparators[] = {
    {"DA", "."},      {"DE", "."},      {"ES", "."},      {"ID", "."},      {"IT", "."},
    {"NL", "."},      {"PT", "."},      {"TR", "."},      {"VI", "."},      {"CS", "\u00A0"},
    {"FR", "\u00A0"}, {"PL", "\u00A0"}, {"RU", "\u00A0"}, {"SV", "\u00A0"}, {"UK", "\u00A0"},
};

std::string_view GroupSeparator(std::string_view language) {
  for (const auto& [code, separator] : kGroupSeparators)
    if (code == language) return separator;
  return ",";
}

// Spanish and Polish leave a number of four digits whole ("1000", "10.000").
bool GroupsFourDigits(std::string_view language) { return language != "ES" && language != "PL"; }

std::string GroupDigits(std::string number, std::string_view language) {
  const std::string_view separator = GroupSeparator(language);
  const int first = number.starts_with('-') ? 1 : 0;
  // The sign is not counted, so "-1000" also stays whole in Spanish.
  if (number.size() - first == 4 && !GroupsFourDigits(language)) return number;
  // Works from the right, so an insertion does not move the places still to come, even when the
  // separator takes two bytes. Stopping above first keeps a separator from following the sign:
  // "-123456" gets one at 4, giving "-123,456", and the next place, 1, ends the loop.
  for (int at = static_cast<int>(number.size()) - 3; at > first; at -= 3) number.insert(at, separator);
  return number;
}

}  // namespace

std::string ToTitleCase(std::string_view text, std::string_view language) {
  const std::u32string characters = FromUtf8(text);
  const auto end = characters.end();
  auto word = std::find_if(characters.begin(), end, IsLetter);
  std::u32string result(characters.begin(), word);
  while (word != end) {
    const auto wordEnd = std::find_if_not(word, end, IsInWord);
    const std::u32string_view original(word, wordEnd);
    // A word without any small letter is kept, so "TNT" survives. Others are lowered before their
    // start is raised, which turns "hELLO" into "Hello" and lets the Dutch test see "ij" in
    // "Ijsbeer".
    result += std::any_of(word, wordEnd, IsLower) ? WithCapital(Mapped(original, language, LowerOf), language)
                                                  : std::u32string(original);
    word = std::find_if(wordEnd, end, IsLetter);
    // Copies the spaces and punctuation up to the next word unchanged.
    result.append(wordEnd, word);
  }
  return ToUtf8(result);
}

std::string ToSentenceCase(std::string_view word, std::string_view language) {
  return ToUtf8(WithCapital(FromUtf8(word), language));
}

std::string ToTitleCaseWithSpaces(std::string_view word, std::string_view language) {
  const std::u32string characters = FromUtf8(word);
  std::u32string result;
  size_t from = 0;
  // A separator splits the text only with a character before it and at least two after it:
  // "big_cactus" becomes "Big Cactus", while "crate_1" becomes "Crate_1". Writing i + 2 on the
  // left avoids the unsigned wrap that size() - 2 would give for short text.
  for (size_t i = 1; i + 2 < characters.size(); ++i) {
    if (characters[i] != '_' && characters[i] != ' ') continue;
    result += WithCapital(std::u32string_view(characters).substr(from, i - from), language) + U' ';
    // Steps to the next word's first character; the loop's own increment then passes over it, so
    // that character is not tested as a separator.
    from = ++i;
  }
  return ToUtf8(result + WithCapital(std::u32string_view(characters).substr(from), language));
}

std::string ToLowerCase(std::string_view text, std::string_view language) {
  return ToUtf8(Mapped(FromUtf8(text), language, LowerOf));
}
std::string ToUpperCase(std::string_view text, std::string_view language) {
  return ToUtf8(Mapped(FromUtf8(text), language, UpperOf));
}

std::string TitleCaseToSnakeCase(std::string_view text) { return ReplaceAll(ToLower(text), " ", "_"); }

std::string SnakeCaseToPascalCase(std::string_view text) {
  std::string result;
  for (const std::string& word : Split(text, "_")) result += ToSentenceCase(word);
  return result;
}

std::string PascalCaseToSnakeCase(std::string_view text) {
  std::u32string result;
  for (const char32_t c : FromUtf8(text)) {
    // Each capital after the start gets an underscore: "BigCactus" becomes "big_cactus", and
    // "TNTBox" becomes "t_n_t_box".
    if (IsUpper(c) && !result.empty()) result += '_';
    result += Lower(c);
  }
  return ToUtf8(result);
}

std::string AddSpacesToSentence(std::string_view text) {
  std::u32string result;
  for (const char32_t c : FromUtf8(text)) {
    // The test of the last character keeps an existing space from being doubled, so "Big Cactus"
    // is unchanged.
    if (IsUpper(c) && !result.empty() && result.back() != ' ') result += ' ';
    result += c;
  }
  return ToUtf8(result);
}

std::string RemoveSpacesAndAposthropes(std::string_view text) {
  std::string result(text);
  // Works on bytes without decoding, since in UTF-8 these ASCII characters do not occur inside a
  // longer sequence. Underscores go as well.
  std::erase_if(result, [](char c) { return c == ' ' || c == '_' || c == '\''; });
  return result;
}

std::string AddCommas(int number) { return AddCommas(number, PhraseTable::CurrentLanguage()); }
std::string AddCommas(int number, std::string_view language) {
  return GroupDigits(std::to_string(number), language);
}
std::string AddCommas(double number) {
  // Formatting with no decimals rounds to a whole number before grouping, so 1234.7 becomes
  // "1,235" in English.
  return GroupDigits(fmt::format("{:.0f}", number), PhraseTable::CurrentLanguage());
}

// The number contains all ten digits, still fits in an int and is long enough to be grouped in
// every language, so the result holds each character a grouped positive number can need.
std::string DigitsAndSeparator() { return AddCommas(1234567890); }

std::string GetIcon(std::string_view iconName) { return fmt::format("<sprite name=\"{}\">", iconName); }

}  // namespace tilenook::Utilities
