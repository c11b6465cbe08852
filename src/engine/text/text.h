#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/measurable.h"

namespace tilenook {

struct TextBox;
struct TextLayout;

// Both are measured at the full font size and shrink with the text.
struct TextOutline {
  Color color = Color::Black();
  float width = 0;  // Outwards from the letters; 0 for none.

  bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
  Color color = Color::Clear();
  Vec2 offset;

  bool operator==(const TextShadow&) const = default;
};

// A run of characters of PlainText, counted in code points.
struct CharacterRange {
  int first = 0;
  int count = 0;

  bool operator==(const CharacterRange&) const = default;
};

// Shows UTF-8 text, with the tags of markup.h, in its node's rectangle. Every query reflects the present
// fields.
class Text : public Graphic, public Measurable {
 public:
  explicit Text(std::string text = {}, float fontSize = 40);
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }
  // What the player reads: no tags, and U+FFFC for each sprite.
  std::string PlainText() const;

  // Takes over the colour, sizes, alignment, outline and shadow.
  void CopyLook(const Text& other);

  // At the full font size, padding included.
  Vec2 PreferredSize() override;
  float FittedFontSize();
  // Whether it spills out of its rectangle even at the smallest size.
  bool Overflows();
  // Whether a word is broken across two lines, as it has no room of its own even at the smallest size.
  bool SplitsWord();
  int LineCount();
  CharacterRange LineRange(int line);
  // The middle of a caret standing before a character, in the node's space.
  Vec2 CaretPosition(int index);

  void Draw(Painter& painter) override;
  // Makes the glyph pictures that drawing shows while the text is between `smallest` and `largest` times its
  // present size on the screen, as those of a large outlined text take a good part of a frame to make. From
  // then on the text draws its letters from the atlas's pages for pictures made ahead.
  void MakeGlyphsAhead(float smallest, float largest);
  // Rasterises ahead, for the same sizes, the glyphs of these characters that the text may come to show, as
  // a counter its digits. Unlike the letters above, they still land in the atlas when first drawn, where
  // they would without this, and so look exactly as they would; but drawing them then takes a small part
  // of the work.
  void RasteriseGlyphsAhead(std::string_view characters, float smallest, float largest);

  float fontSize;
  float minFontSize = 0;  // Above 0: shrinks as far as this to fit its rectangle.
  Vec2 alignment = Anchor::kCenter;
  Padding padding;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;      // Off: tags show as they are typed.
  bool rightToLeft = false;  // Sets each line's characters from the right; nothing else is reordered.
  TextOutline outline;
  TextShadow shadow;

 private:
  struct Look;
  struct Cache;

  Cache& Shaped();
  TextBox Box() const;
  const TextLayout& LaidOut();
  // True when a glyph shows a picture of another raster size for now.
  bool SetQuads(const TextLayout& layout, const Look& look, bool resizing);
  Vec2 LineStart(const TextLayout& layout, int line) const;
  // The raster sizes that drawing asks for while the text is between `smallest` and `largest` times its
  // present size on the screen.
  std::span<const int> RasterSizesAhead(float smallest, float largest);

  std::string text;
  std::unique_ptr<Cache> cache;
  bool lettersMadeAhead = false;
};

}  // namespace tilenook
