#pragma once

#include <vector>

#include "engine/text/shaped_text.h"

namespace tilenook {

// The room that a text is given.
struct TextBox {
  Vec2 size;
  float fontSize = 0;
  float minFontSize = 0;  // 0: it never shrinks.
  float lineSpacing = 1;
  bool wrap = true;

  bool operator==(const TextBox&) const = default;
};

// A shaped text broken into lines, at the largest allowed size at which it fits its box.
struct TextLayout {
  // In ems. The baseline sits so that capitals and digits are centred in their line.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kMiddleAboveBaseline = 0.365f;

  // Without the line break, or the spaces at which it wraps.
  struct Line {
    int first;
    int end;
    float width;
  };

  static TextLayout Of(const ShapedText& text, const TextBox& box);

  std::vector<Line> lines;
  float fontSize = 0;
  float linePitch = 0;
  Vec2 size;
  bool splitsWord = false;
  bool overflows = false;
};

}  // namespace tilenook
