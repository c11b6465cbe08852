#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/storage/shared_bytes.h"

namespace tilenook {

class Font;
using FontRef = std::shared_ptr<Font>;

// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
  int glyph = 0;
  int character = 0;  // Its place in the run.
  float advance = 0;
  Vec2 offset;
};

// How much of each pixel a glyph covers, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  Vec2 topLeft;  // In pixels from the pen, y up.
  std::vector<float> values;
};

// A typeface, which shapes and rasterises text.
class Font {
 public:
  // Null when the bytes are not a scalable font.
  static FontRef FromBytes(std::string name, SharedBytes bytes);
  ~Font();

  const std::string& Name() const { return name; }
  bool Has(char32_t character) const;
  // Kerns and places marks. Characters are never reordered, and Arabic forms are taken as they come.
  std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
  // One glyph for each character, with nothing adjusted.
  std::vector<ShapedGlyph> Spell(std::u32string_view run) const;
  Coverage Rasterize(int glyph, int pixelsPerEm) const;

 private:
  struct Faces;

  Font(std::string name, std::unique_ptr<Faces> faces);

  std::string name;
  std::unique_ptr<Faces> faces;
};

// Each word is set in the first font that has all of its letters, and where none has, each character in the
// first font that has it: the shipped ones, then the fallbacks.
namespace Fonts {

// Empty until the game installs some.
const std::vector<FontRef>& Fallbacks();
// Replaces the list; texts on the screen follow at once. Nulls are left out.
void SetFallbacks(std::vector<FontRef> fonts);

// The display font when none has the character; null only when the data folder has no fonts.
FontRef For(char32_t character);
// Null when none has them all.
FontRef ForAll(std::u32string_view characters);
// Changes whenever For may answer differently.
int Revision();

}  // namespace Fonts
}  // namespace tilenook
