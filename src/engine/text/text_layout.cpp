/*
 * Breaks a shaped text into lines and looks for the largest font size at which they fit the box.
 * Each size tried gets a LineBreaker of its own, which walks the characters once, ends lines at
 * breaks or where one spills, and then measures the result. The text is not shaped again, since
 * its lengths are in ems and are only multiplied by the size.
 */
#include "engine/text/text_layout.h"

#include "engine/core/lists.h"

namespace tilenook {
namespace {

// In ems: a box made to the text's own size must not fail by a rounding error.
constexpr float kSlack = 0.002f;
// Each step halves the gap between a size that fits and one that does not: from 20 to 40, eight
// steps leave about 0.08.
constexpr int kFittingSteps = 8;

// What Japanese does not put at the start, or at the end, of a line.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ々!?,.:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(";

bool IsSpace(char32_t code) { return code == U' ' || code == 0x3000 || code == 0x200B; }
bool IsWrittenWithoutSpaces(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFF9F);
}
// Thai has no spaces between words either, but these vowels always begin a syllable.
bool BeginsThaiSyllable(char32_t code) { return code >= 0x0E40 && code <= 0x0E44; }

// Refusing a break before a space keeps spaces at the end of the line they follow. The refusals
// come first and so win over every permission below. A hyphen allows a break in "well-known" but
// not in "-5".
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || Contains(kNeverFirst, after) || Contains(kNeverLast, before)) return false;
  if (before == U'-') return after < U'0' || after > U'9';
  return IsSpace(before) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after) ||
         BeginsThaiSyllable(after);
}

class LineBreaker {
 public:
  LineBreaker(const ShapedText& text, const TextBox& box, float fontSize) : text(text), box(box) {
    layout.fontSize = fontSize;
    layout.linePitch = fontSize * TextLayout::kLineHeight * box.lineSpacing;
  }

  TextLayout Run() {
    const int length = Count(text.characters);
    for (int i = 0; i < length; ++i) {
      if (Code(i) == U'\n') {
        EndLine(i, i + 1);
        continue;
      }
      // Noted before the spill test, so a spilling character can itself begin the next line. After
      // a wrap at an earlier break it may still spill; the next Wrap then splits just before it,
      // which makes it `first` and ends the loop.
      if (i > first && CanBreakBetween(Code(i - 1), Code(i))) lastBreak = i;
      while (box.wrap && Spills(i)) Wrap(i);
    }
    // A text that ends in a line break gets an empty last line, and an empty text gets no line at
    // all.
    if (length > 0) EndLine(length, length);
    Measure();
    return std::move(layout);
  }

 private:
  char32_t Code(int index) const { return text.characters[index].code; }

  // The first character of a line never spills, however narrow the box, so each line holds
  // something and wrapping comes to an end. Spaces may hang over the edge.
  bool Spills(int index) const {
    if (index == first || IsSpace(Code(index)) || text.characters[index].advance == 0) return false;
    return (text.Width(first, index + 1) - kSlack) * layout.fontSize > box.size.x;
  }

  // A break at or before `first` belongs to an earlier line, so the word must be split. Spaces
  // before the break fall in neither line: "ab cd" spilling at 'd' ends the line at 2 and starts
  // the next at 3.
  void Wrap(int spilling) {
    layout.splitsWord |= lastBreak <= first;
    const int next = lastBreak > first ? lastBreak : spilling;
    int end = next;
    while (end > first && IsSpace(Code(end - 1))) --end;
    EndLine(end, next);
  }

  void EndLine(int end, int next) {
    layout.lines.push_back({first, end, text.Width(first, end) * layout.fontSize});
    first = next;
  }

  void Measure() {
    if (layout.lines.empty()) return;
    layout.size.x = std::ranges::max(layout.lines, {}, &TextLayout::Line::width).width;
    // At size 10 and line spacing 1.5, three lines take 12 + 2 * 18 = 48.
    layout.size.y = layout.fontSize * TextLayout::kLineHeight +
                    layout.linePitch * static_cast<float>(layout.lines.size() - 1);
    const Vec2 excess = layout.size - box.size;
    layout.overflows = std::max(excess.x, excess.y) > kSlack * layout.fontSize;
  }

  // Both are borrowed and must outlive the breaker.
  const ShapedText& text;
  const TextBox& box;
  TextLayout layout;
  int first = 0;
  int lastBreak = 0;
};

bool Fits(const TextLayout& layout) { return !layout.overflows && !layout.splitsWord; }

}  // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextBox& box) {
  TextLayout full = LineBreaker(text, box, box.fontSize).Run();
  if (Fits(full) || box.minFontSize <= 0 || box.minFontSize >= box.fontSize) return full;

  // If even the smallest size fails, the loop is skipped and that layout is returned. Otherwise
  // `best` fits throughout and `tooLarge` does not: between 20 and 40 it tries 30, then 35 or 25.
  TextLayout best = LineBreaker(text, box, box.minFontSize).Run();
  float tooLarge = box.fontSize;
  for (int step = 0; step < kFittingSteps && Fits(best); ++step) {
    TextLayout tried = LineBreaker(text, box, (best.fontSize + tooLarge) / 2).Run();
    if (Fits(tried)) {
      best = std::move(tried);
    } else {
      tooLarge = tried.fontSize;
    }
  }
  return best;
}

}  // namespace tilenook
