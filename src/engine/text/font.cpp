/*
 * Opens typefaces, turns runs of characters into glyphs measured in ems, and draws single glyphs
 * as coverage. Each Font reads one block of bytes through two libraries: HarfBuzz for character
 * lookup and shaping, FreeType for pixels. The Fonts part searches two lists, the shipped fonts,
 * loaded once at first use, and the fallbacks, which can be replaced at run time and whose
 * replacement raises the revision.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/text/arabic.h"

namespace tilenook {
namespace {

// Never closed: fonts held by static objects die in any order.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    return opened;
  }();
  return library;
}

}  // namespace

// The same bytes as FreeType and HarfBuzz see them.
struct Font::Faces {
  // Runs before the members are destroyed, so the bytes outlast both faces that read them. After a
  // failed load either pointer can still be null, which both calls accept.
  ~Faces() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
  }

  // HarfBuzz scales a new font to its units per em, so positions are plain font units: 500 of 1000
  // give 0.5 em.
  float ToEms(hb_position_t units) const {
    return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM);
  }

  // Neither library copies these, so they must stay in place for as long as the faces live.
  SharedBytes bytes;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

Font::Font(std::string name, std::unique_ptr<Faces> faces) : name(std::move(name)), faces(std::move(faces)) {}
// Defined here because the header only declares Faces, and unique_ptr needs the whole type to
// delete it.
Font::~Font() = default;

FontRef Font::FromBytes(std::string name, SharedBytes bytes) {
  auto faces = std::make_unique<Faces>();
  faces->bytes = std::move(bytes);
  const std::string_view data = faces->bytes.View();
  const FT_Error error = FT_New_Memory_Face(FreeType(), reinterpret_cast<const FT_Byte*>(data.data()),
                                            Count(data), 0, &faces->outlines);
  if (error || !FT_IS_SCALABLE(faces->outlines)) return nullptr;

  hb_blob_t* blob = hb_blob_create(data.data(), data.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  faces->shaper = hb_font_create(face);
  // The font holds a reference to the face and the face one to the blob, so after these two calls
  // the font alone keeps them alive.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return FontRef(new Font(std::move(name), std::move(faces)));
}

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(faces->shaper, character, &glyph);
}

// A character that the font lacks still yields an entry, with glyph 0, so entry i belongs to
// character i.
std::vector<ShapedGlyph> Font::Spell(std::u32string_view run) const {
  std::vector<ShapedGlyph> glyphs;
  for (int i = 0; i < Count(run); ++i) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(faces->shaper, run[i], &glyph);
    glyphs.push_back(
        {static_cast<int>(glyph), i, faces->ToEms(hb_font_get_glyph_h_advance(faces->shaper, glyph))});
  }
  return glyphs;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
  // A single Arabic character sends the whole run here, Latin letters included. Such text has its
  // forms and order from ShapeArabic already, and shaping it again could alter them.
  if (std::ranges::any_of(run, IsArabic)) return Spell(run);

  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // Gives each character its index in the run as its cluster, which is read back below as the
  // glyph's character.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), Count(run), 0, Count(run));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));  // not the locale's
  // Fills in only what is still unset, here the script, so direction and language have to be set
  // before it.
  hb_buffer_guess_segment_properties(buffer.get());
  // Without ligatures every letter keeps its own colour and caret position.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(faces->shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({static_cast<int>(infos[i].codepoint),
                      static_cast<int>(infos[i].cluster),
                      faces->ToEms(places[i].x_advance),
                      {faces->ToEms(places[i].x_offset), faces->ToEms(places[i].y_offset)}});
  }
  return glyphs;
}

// Size and loaded glyph are state of the shared FreeType face, so each call sets its own size and
// copies the pixels out before another load replaces them. Failure gives an empty coverage, and so
// does a glyph without ink, such as a space.
Coverage Font::Rasterize(int glyph, int pixelsPerEm) const {
  FT_Face face = faces->outlines;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Coverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                    Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
  coverage.values.resize(static_cast<size_t>(coverage.width) * coverage.height);
  for (int y = 0; y < coverage.height; ++y) {
    // Rows are pitch bytes apart, which can be more than the width.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    float* values = &coverage.values[static_cast<size_t>(y) * coverage.width];
    // A full 255 becomes exactly 1, the value that GlyphAtlas compares with to find interior
    // pixels.
    for (int x = 0; x < coverage.width; ++x) values[x] = static_cast<float>(row[x]) / 255;
  }
  return coverage;
}

namespace Fonts {
namespace {

// The display font comes first.
constexpr std::array kShippedFiles{"Mplus1-ExtraBold.otf", "NotoSans-Bold.ttf", "NotoSansArabic-Bold.ttf"};

std::vector<FontRef> fallbacks;
int revision = 0;

std::vector<FontRef> LoadShipped() {
  std::vector<FontRef> fonts;
  for (const char* file : kShippedFiles) {
    const std::string path = Device::DataFolder() + "/fonts/" + file;
    // A file that cannot be mapped becomes empty bytes, which FromBytes refuses, so missing and
    // unusable fonts are both logged and skipped.
    if (FontRef font = Font::FromBytes(file, Files::Map(path).value_or(SharedBytes()))) {
      fonts.push_back(std::move(font));
    } else {
      Log::Error("Cannot read the font " + path);
    }
  }
  return fonts;
}

const std::vector<FontRef>& Shipped() {
  static const std::vector<FontRef> shipped = LoadShipped();
  return shipped;
}

}  // namespace

const std::vector<FontRef>& Fallbacks() { return fallbacks; }
int Revision() { return revision; }

void SetFallbacks(std::vector<FontRef> fonts) {
  // ForAll calls Has on every entry without checking for null.
  std::erase(fonts, nullptr);
  fallbacks = std::move(fonts);
  ++revision;
}

// An empty view is matched by the first font there is.
FontRef ForAll(std::u32string_view characters) {
  for (const auto* fonts : {&Shipped(), &Fallbacks()}) {
    for (const FontRef& font : *fonts) {
      if (std::ranges::all_of(characters, [&](char32_t character) { return font->Has(character); }))
        return font;
    }
  }
  return nullptr;
}

FontRef For(char32_t character) {
  if (FontRef font = ForAll({&character, 1})) return font;
  return Shipped().empty() ? nullptr : Shipped().front();
}

}  // namespace Fonts
}  // namespace tilenook
