/*
 * Turns marked-up text into one line of characters, each with its glyphs, advance and start in
 * ems. The constructor picks a font per character, evens the fonts out within words, shapes each
 * stretch of one font, and only then sums the advances into starts, as sprites and glyphs must
 * have set every advance by then. Width reads those sums and shapes nothing.
 */
#include "engine/text/shaped_text.h"

#include <span>

#include "engine/core/lists.h"
#include "engine/text/markup.h"

namespace tilenook {
namespace {

using Character = ShapedText::Character;

// Null for sprites, control characters and direction marks.
FontRef FontOf(char32_t code) {
  const bool invisible = code < U' ' || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF;
  return invisible || code == Markup::kSpriteCharacter ? nullptr : Fonts::For(code);
}

bool EndsWord(char32_t code) { return code == U' ' || code == 0x00A0 || code == 0x202F || code == 0x3000; }

// Letters of one word that come from two fonts would not match, so a word that the display font cannot set
// whole goes to the first font that can. Null fonts, spaces and breaks end words.
void KeepWordsInOneFont(std::span<const Character> characters, std::vector<FontRef>& fonts) {
  // `end` stops on the character that ends the word, so the next word begins one past it: "ab cd"
  // gives 0 to 2, then 3 to 5. Two enders in a row give an empty range, which passes the all_of
  // test.
  for (int first = 0, end = 0; first < Count(fonts); first = end + 1) {
    std::u32string word;
    for (end = first; end < Count(fonts) && fonts[end] && !EndsWord(characters[end].code); ++end)
      word += characters[end].code;
    const auto begin = fonts.begin() + first;
    if (std::all_of(begin, fonts.begin() + end, [&](const FontRef& font) { return font == *begin; }))
      continue;
    // Without a font for the whole word, its mixed fonts stay.
    if (FontRef whole = Fonts::ForAll(word)) std::fill(begin, fonts.begin() + end, whole);
  }
}

void ShapeRun(std::span<Character> run, const FontRef& font, bool rightToLeft) {
  std::u32string codes;
  for (const Character& character : run) codes += character.code;
  for (const ShapedGlyph& glyph : rightToLeft ? font->Spell(codes) : font->Shape(codes)) {
    // Indices are relative to the run. When several glyphs share a character, each is shifted by
    // the advance so far: after a glyph of 0.5 em the next sits 0.5 em further on.
    Character& owner = run[glyph.character];
    owner.glyphs.push_back({font, glyph.glyph, glyph.offset + Vec2{owner.advance, 0}});
    owner.advance += glyph.advance;
  }
}

}  // namespace

ShapedText::ShapedText(std::string_view text, bool readTags, bool rightToLeft) {
  std::vector<FontRef> fonts;
  for (const Markup::Character& parsed : Markup::Parse(text, readTags)) {
    Character& character = characters.emplace_back(Character{parsed.code, parsed.color});
    // Comes before FontOf, which gives a tab no font and so no width.
    if (parsed.code == U'\t') character.code = U' ';
    if (!parsed.spriteName.empty()) character.sprite = Markup::FindSprite(parsed.spriteName);
    // Scaled to a height of 1.2 em with its proportions kept: a sprite of 64 by 32 advances 2.4
    // em.
    if (character.sprite)
      character.advance = kSpriteHeight * character.sprite->size.x / character.sprite->size.y;
    fonts.push_back(FontOf(character.code));
  }
  KeepWordsInOneFont(characters, fonts);

  for (int first = 0, end = 0; first < Count(fonts); first = end) {
    while (end < Count(fonts) && fonts[end] == fonts[first]) ++end;
    // Characters with a null font keep an empty glyph list, and their advance stays as it was.
    if (fonts[first]) ShapeRun(std::span(characters).subspan(first, end - first), fonts[first], rightToLeft);
  }

  float pen = 0;
  for (Character& character : characters) {
    character.start = pen;
    pen += character.advance;
  }
}

float ShapedText::Width(int first, int end) const {
  if (end <= first) return 0;
  return characters[end - 1].start + characters[end - 1].advance - characters[first].start;
}

}  // namespace tilenook
