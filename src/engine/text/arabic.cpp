/*
 * Puts each line of a text into drawing order with FriBidi. ShapeArabic cuts the text at newlines,
 * and ShapeLine joins and reorders each piece on its own, so no letter moves to another line.
 * Where FriBidi reports failure, the line comes back as it was typed.
 */
#include "engine/text/arabic.h"

#include <fribidi.h>

#include <vector>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace tilenook {
namespace {

std::string ShapeLine(std::string_view line) {
  const std::u32string typed = FromUtf8(line);
  std::vector<FriBidiChar> letters(typed.begin(), typed.end());
  const int length = Count(letters);
  if (length == 0) return {};

  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiLevel> levels(length);
  std::vector<FriBidiArabicProp> joining(length);
  // Taken as right to left even if the line has only Latin letters: "abc!" comes out as "!abc".
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  fribidi_get_bidi_types(letters.data(), length, types.data());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), nullptr, length, &direction, levels.data())) {
    return std::string(line);
  }
  fribidi_get_joining_types(letters.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  // Must follow joining and precede reordering, as the levels and joining types are indexed by
  // typed position.
  fribidi_shape(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), letters.data());
  if (!fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), letters.data(), nullptr)) {
    return std::string(line);
  }
  // A ligature leaves a filler in the place of its second letter.
  std::erase(letters, FRIBIDI_CHAR_FILL);
  return ToUtf8(std::u32string(letters.begin(), letters.end()));
}

}  // namespace

std::string ShapeArabic(std::string_view text) {
  std::vector<std::string> lines = Split(text, "\n");
  for (std::string& line : lines) line = ShapeLine(line);
  return Join(lines, "\n");
}

}  // namespace tilenook
