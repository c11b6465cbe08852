#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace tilenook {

// A text set as one endless line, ready to be broken at any size. Lengths are in ems.
struct ShapedText {
  static constexpr float kSpriteHeight = 1.2f;

  struct Glyph {
    FontRef font;
    int id;
    Vec2 offset;  // From the left of its character, on the baseline.
  };

  struct Character {
    char32_t code;
    std::optional<Color> color;
    SpriteRef sprite;
    std::vector<Glyph> glyphs;
    float start = 0;
    float advance = 0;
  };

  ShapedText() = default;
  ShapedText(std::string_view text, bool readTags, bool rightToLeft);

  // Of the characters from `first` up to, but without, `end`.
  float Width(int first, int end) const;

  std::vector<Character> characters;
};

}  // namespace tilenook
