/*
 * Converts UTF-8 to code points and back, with U+FFFD for whatever is not a valid character.
 * Decoding takes at least one byte per step, so it ends on any input.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace tilenook {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The smallest character of one, two, three and four bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, one for a stray continuation byte, three
  // for 0xE2.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong stays in `text` and is read afresh: E2 41 gives U+FFFD and
    // then 'A'.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses characters written with more bytes than they need, such as C0 80 for zero, and
  // surrogates.
  return code >= kSmallest[length - 1] && IsCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string FromUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string ToUtf8(std::u32string_view characters) {
  constexpr std::array<char32_t, 4> kLeads{0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    const char32_t code = IsCharacter(character) ? character : kReplacement;
    // The number of continuation bytes. U+20AC needs two and becomes E2 82 AC.
    int tail = 3;
    while (code < kSmallest[tail]) --tail;
    text += static_cast<char>(kLeads[tail] | code >> (6 * tail));
    while (tail-- > 0) text += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
  }
  return text;
}

}  // namespace tilenook
