#include "engine/text/text.h"

#include <limits>
#include <optional>

#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace tilenook {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kSmallestDrawn = 1;  // pixels to the em

// A layout, and the box that it was made for.
struct KeptLayout {
  const TextLayout& For(const ShapedText& text, const TextBox& wanted) {
    if (box != wanted) layout = TextLayout::Of(text, wanted);
    box = wanted;
    return layout;
  }

  std::optional<TextBox> box;
  TextLayout layout;
};

struct PlacedCharacter {
  const ShapedText::Character* character;
  Vec2 pen;  // at its left, on the baseline
};

// A text's quads in its own space, in the order that they are drawn, with a run for each picture they show.
struct TextQuads {
  struct Run {
    Texture* texture;
    int quads;
  };

  void Add(Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, 0});
    ++runs.back().quads;
    const auto quad = Painter::Corners(rect, uv, color);
    corners.insert(corners.end(), quad.begin(), quad.end());
  }

  void Clear() {
    runs.clear();
    corners.clear();
  }

  void Draw(Painter& painter) const {
    size_t first = 0;
    for (const auto& [texture, quads] : runs) {
      const size_t count = static_cast<size_t>(quads) * 4;
      painter.Quads(texture, std::span(corners).subspan(first, count));
      first += count;
    }
  }

  std::vector<Run> runs;
  std::vector<Vertex> corners;
};

// Sets the layers of a text one after another, so that no outline covers a neighbouring letter.
struct Typesetter {
  // Without `ownColors`, every glyph is in the given colour.
  void Glyphs(Color color, bool ownColors, float growth, Vec2 shift) {
    if (color.a <= 0) return;
    FindPictures(growth);
    // One page of the glyph atlas at a time, as each change of page costs a draw call.
    pages.clear();
    for (size_t page = 0; page == 0 || page < pages.size(); ++page) {
      auto picture = pictures.begin();
      for (const auto& [character, pen] : placed) {
        for (const ShapedText::Glyph& glyph : character->glyphs) {
          const GlyphAtlas::Picture& shown = **picture++;
          if (!shown.texture) continue;
          if (!Contains(pages, shown.texture)) pages.push_back(shown.texture);
          if (shown.texture != pages[page]) continue;
          const Vec2 origin = pen + (glyph.offset + shift) * em;
          quads.Add(shown.texture, {origin + shown.ems.min * em, origin + shown.ems.max * em}, shown.uv,
                    ownColors ? character->color.value_or(color) : color);
        }
      }
    }
  }

  void Sprites() {
    for (const auto& [character, pen] : placed) {
      if (!character->sprite) continue;
      const Sprite& sprite = *character->sprite;
      const Vec2 middle = pen + Vec2{character->advance / 2, TextLayout::kMiddleAboveBaseline} * em;
      quads.Add(sprite.texture.get(),
                Rect::Around(middle, Vec2{character->advance, ShapedText::kSpriteHeight} * em), sprite.uv,
                {});
    }
  }

  TextQuads& quads;
  float em;
  int rasterSize;
  bool resizing;
  GlyphAtlas::Pages atlasPages;
  std::vector<PlacedCharacter> placed;

  // Each glyph's picture in the order of `placed`, looked up once for every page and for layers that share a
  // growth.
  void FindPictures(float growth) {
    if (picturesGrowth == growth) return;
    picturesGrowth = growth;
    pictures.clear();
    for (const auto& [character, pen] : placed) {
      for (const ShapedText::Glyph& glyph : character->glyphs) {
        pictures.push_back(&GlyphAtlas::Find(glyph.font, glyph.id, rasterSize, growth, resizing, atlasPages));
        borrowed |= pictures.back()->rasterSize != rasterSize;
      }
    }
  }

  std::optional<float> picturesGrowth;
  std::vector<const GlyphAtlas::Picture*> pictures;
  bool borrowed = false;  // a picture of another raster size
  std::vector<Texture*> pages;
};

}  // namespace

// Everything that a text's quads depend on besides its shaped characters.
struct Text::Look {
  TextBox box;
  Rect bounds;
  Padding padding;
  Vec2 alignment;
  int rasterSize;
  Color color;
  TextOutline outline;
  TextShadow shadow;
  float backFade;
  int atlasGeneration;
  GlyphAtlas::Pages atlasPages;

  bool operator==(const Look&) const = default;
};

// Shaping, layout and quads are redone only when what they depend on has changed.
struct Text::Cache {
  std::string text;
  bool richText;
  bool rightToLeft;
  int fontRevision;
  ShapedText shaped;
  KeptLayout shown;
  KeptLayout unwrapped;
  KeptLayout wrapped;
  std::optional<Look> quadsLook;
  TextQuads quads;
  float pixelsPerEm = 0;  // that it was last drawn at
};

Text::Text(std::string text, float fontSize) : fontSize(fontSize), text(std::move(text)) {
  tapTarget = false;
}
Text::~Text() = default;

std::string Text::PlainText() const {
  std::u32string codes;
  for (const Markup::Character& character : Markup::Parse(text, richText)) codes += character.code;
  return ToUtf8(codes);
}

void Text::CopyLook(const Text& other) {
  color = other.color;
  fontSize = other.fontSize;
  minFontSize = other.minFontSize;
  alignment = other.alignment;
  outline = other.outline;
  shadow = other.shadow;
}

Text::Cache& Text::Shaped() {
  if (!cache || cache->text != text || cache->richText != richText || cache->rightToLeft != rightToLeft ||
      cache->fontRevision != Fonts::Revision()) {
    cache = std::make_unique<Cache>(
        Cache{text, richText, rightToLeft, Fonts::Revision(), ShapedText(text, richText, rightToLeft)});
  }
  return *cache;
}

TextBox Text::Box() const {
  return {GetRect().Size() - SizeOf(padding), fontSize, minFontSize, lineSpacing, wrap};
}

const TextLayout& Text::LaidOut() {
  Cache& kept = Shaped();
  return kept.shown.For(kept.shaped, Box());
}

Vec2 Text::PreferredSize() {
  Cache& kept = Shaped();
  const auto sizeAt = [&](KeptLayout& layout, float width) {
    return layout.For(kept.shaped, {{width, kEndless}, fontSize, 0, lineSpacing, wrap}).size;
  };
  const float width = GetRect().Size().x - SizeOf(padding).x;
  return Vec2{sizeAt(kept.unwrapped, kEndless).x, sizeAt(kept.wrapped, width).y} + SizeOf(padding);
}

float Text::FittedFontSize() { return LaidOut().fontSize; }
bool Text::Overflows() { return LaidOut().overflows; }
bool Text::SplitsWord() { return LaidOut().splitsWord; }
int Text::LineCount() { return Count(LaidOut().lines); }

CharacterRange Text::LineRange(int line) {
  const TextLayout::Line& found = LaidOut().lines.at(line);
  return {found.first, found.end - found.first};
}

// The middle of a line's height, at the side where reading begins.
Vec2 Text::LineStart(const TextLayout& layout, int line) const {
  const Vec2 anchor = Inset(LocalBounds(), padding).At(alignment);
  const float lineHeight = layout.fontSize * TextLayout::kLineHeight;
  const float width = layout.lines.empty() ? 0 : layout.lines[line].width;
  const float top = anchor.y + std::max(layout.size.y, lineHeight) * (1 - alignment.y);
  return {anchor.x + width * ((rightToLeft ? 1.0f : 0.0f) - alignment.x),
          top - lineHeight / 2 - layout.linePitch * static_cast<float>(line)};
}

Vec2 Text::CaretPosition(int index) {
  const TextLayout& layout = LaidOut();
  if (layout.lines.empty()) return LineStart(layout, 0);
  int line = Count(layout.lines) - 1;
  while (line > 0 && layout.lines[line].first > index) --line;
  const float along = cache->shaped.Width(layout.lines[line].first, std::min(index, layout.lines[line].end));
  return LineStart(layout, line) + Vec2{rightToLeft ? -along : along, 0} * layout.fontSize;
}

void Text::Draw(Painter& painter) {
  const TextLayout& layout = LaidOut();
  const float pixelsPerEm = layout.fontSize * painter.PixelsPerUnit();
  if (pixelsPerEm < kSmallestDrawn) return;

  // The text's colour is for its letters alone; its alpha is for every layer.
  painter.KeepOnlyAlpha();
  // What lies behind the letters overlaps itself and shows through them, so it fades ahead of them.
  const Look look{Box(),
                  LocalBounds(),
                  padding,
                  alignment,
                  GlyphAtlas::RasterSize(pixelsPerEm),
                  color,
                  outline,
                  shadow,
                  Clamp01(painter.Alpha()),
                  GlyphAtlas::Generation(),
                  lettersMadeAhead ? GlyphAtlas::Pages::Ahead : GlyphAtlas::Pages::Shared};
  const float lastPixelsPerEm = std::exchange(cache->pixelsPerEm, pixelsPerEm);
  const bool resizing = lastPixelsPerEm != 0 && lastPixelsPerEm != pixelsPerEm;
  // Quads that show a picture of another size are set again in the next frame.
  if (cache->quadsLook != look)
    cache->quadsLook = SetQuads(layout, look, resizing) ? std::nullopt : std::optional(look);
  cache->quads.Draw(painter);
}

void Text::MakeGlyphsAhead(float smallest, float largest) {
  // As the layers of SetQuads ask for them: the shadow and the outline grown, the letters not.
  const float growth = outline.width / fontSize;
  lettersMadeAhead = true;
  for (const int rasterSize : RasterSizesAhead(smallest, largest)) {
    for (const ShapedText::Character& character : cache->shaped.characters) {
      for (const ShapedText::Glyph& glyph : character.glyphs) {
        if (growth > 0) GlyphAtlas::MakeAhead(glyph.font, glyph.id, rasterSize, growth);
        GlyphAtlas::MakeAhead(glyph.font, glyph.id, rasterSize, 0);
      }
    }
  }
}

void Text::RasteriseGlyphsAhead(std::string_view characters, float smallest, float largest) {
  const ShapedText shaped(characters, false, rightToLeft);
  for (const int rasterSize : RasterSizesAhead(smallest, largest)) {
    for (const ShapedText::Character& character : shaped.characters) {
      for (const ShapedText::Glyph& glyph : character.glyphs)
        GlyphAtlas::RasteriseAhead(glyph.font, glyph.id, rasterSize);
    }
  }
}

std::span<const int> Text::RasterSizesAhead(float smallest, float largest) {
  const TextLayout& layout = LaidOut();
  const Affine& world = GetNode().ToWorld();
  // As the painter finds it.
  const float pixelsPerEm = layout.fontSize * (Camera::Main().PixelsPerUnit() *
                                               std::max(glm::length(world.xAxis), glm::length(world.yAxis)));
  return GlyphAtlas::RasterSizes(pixelsPerEm * smallest, pixelsPerEm * largest);
}

bool Text::SetQuads(const TextLayout& layout, const Look& look, bool resizing) {
  cache->quads.Clear();
  Typesetter setter{cache->quads, layout.fontSize, look.rasterSize, resizing, look.atlasPages};
  for (int line = 0; line < Count(layout.lines); ++line) {
    const Vec2 start = LineStart(layout, line);
    const int first = layout.lines[line].first;
    for (int i = first; i < layout.lines[line].end; ++i) {
      const float left = rightToLeft ? -cache->shaped.Width(first, i + 1) : cache->shaped.Width(first, i);
      setter.placed.push_back({&cache->shaped.characters[i],
                               start + Vec2{left, -TextLayout::kMiddleAboveBaseline} * layout.fontSize});
    }
  }

  const float growth = outline.width / fontSize;
  const Color backFade = Color::White().WithAlpha(look.backFade);
  setter.Glyphs(shadow.color * backFade, false, growth, shadow.offset / fontSize);
  if (growth > 0) setter.Glyphs(outline.color * backFade, false, growth, {});
  setter.Glyphs(color.WithAlpha(1), true, 0, {});
  setter.Sprites();
  return setter.borrowed;
}

}  // namespace tilenook
