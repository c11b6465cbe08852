#include "services/localisation/arabic_text.h"

#include <algorithm>
#include <array>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/text/arabic.h"
#include "engine/text/utf8.h"

namespace tilenook::Utilities {
namespace {

// Stand-ins, counted up from these. Tags get arrows, which take the direction of the text around them;
// slots get private-use characters, which run left to right as the numbers and names that fill them do.
constexpr char32_t kFirstTagMark = 0x2900;
constexpr char32_t kFirstSlotMark = 0xF000;
constexpr std::array<std::string_view, 5> kSlots = {"[PLAYER]", "{0}", "{1}", "{2}", "{3}"};

std::string Mark(char32_t first, int index) { return ToUtf8(std::u32string(1, first + index)); }

// The first tag at or after `from`, as a view into the text; empty when there is none.
std::string_view NextTag(std::string_view text, size_t from) {
  const size_t start = text.find('<', from);
  const size_t end = text.find('>', start);
  return end == std::string_view::npos ? std::string_view() : text.substr(start, end - start + 1);
}

// In one pass: a tag may hold the marks of later ones, and replacing those in turn could double it each time.
std::string WithTagsForMarks(std::string_view text, const std::vector<std::string>& tags) {
  std::string result;
  for (const char32_t code : FromUtf8(text)) {
    const int index = static_cast<int>(code) - static_cast<int>(kFirstTagMark);
    result += InRange(tags, index) ? tags[index] : ToUtf8({&code, 1});
  }
  return result;
}

// Lets `reorder` work on the text with one character standing for each tag, then puts the tags back.
std::string ReorderAroundTags(std::string_view text, std::string (*reorder)(std::string_view)) {
  if (!IsContainHtmlTag(text)) return reorder(text);
  std::vector<std::string> tags = GetHtmlTags(text);
  std::vector<std::string> marks;
  for (int i = 0; i < Count(tags); ++i) marks.push_back(Mark(kFirstTagMark, i));
  std::string result = reorder(ReplaceHtmlTags(text, marks));

  // A pair whose ends have changed places swaps its tags.
  std::vector<int> unclosed;
  for (int i = 0; i < Count(tags); ++i) {
    if (!tags[i].starts_with("</")) {
      if (!tags[i].starts_with("<sprite")) unclosed.push_back(i);
    } else if (!unclosed.empty()) {
      const int opening = unclosed.back();
      unclosed.pop_back();
      if (result.find(marks[i]) < result.find(marks[opening])) std::swap(tags[i], tags[opening]);
    }
  }
  return WithTagsForMarks(result, tags);
}

std::string MirrorBrackets(std::string_view text) {
  constexpr std::u32string_view kPairs = U"()<>[]«»";
  std::u32string characters = FromUtf8(text);
  for (char32_t& c : characters) {
    if (const size_t at = kPairs.find(c); at != std::u32string_view::npos) c = kPairs[at ^ 1];
  }
  return ToUtf8(characters);
}

std::string ShapePhrase(std::string_view phrase) {
  std::string text(phrase);
  for (int i = 0; i < Count(kSlots); ++i) text = ReplaceAll(text, kSlots[i], Mark(kFirstSlotMark, i));
  text = MirrorBrackets(TryFixArabicText(text));
  for (int i = 0; i < Count(kSlots); ++i) text = ReplaceAll(text, Mark(kFirstSlotMark, i), kSlots[i]);
  return text;
}

}  // namespace

bool IsArabicString(std::string_view text) {
  const std::u32string characters = FromUtf8(text);
  return std::any_of(characters.begin(), characters.end(), IsArabic);
}

std::string ParseArabicToNumber(std::string_view text) {
  constexpr char32_t kZero = 0x0660;
  std::u32string characters = FromUtf8(text);
  for (char32_t& c : characters) {
    if (c >= kZero && c <= kZero + 9) c = U'0' + (c - kZero);
  }
  return ToUtf8(characters);
}

std::string TryFixArabicText(std::string_view text) {
  return IsArabicString(text) ? ParseArabicToNumber(ShapeArabic(text)) : std::string(text);
}

std::string GetTranslationTextAfterArabicCheck(std::string_view text) {
  return IsArabicString(text) ? ReorderAroundTags(text, ShapePhrase) : std::string(text);
}

std::string Reverse(std::string_view text) {
  const std::u32string characters = FromUtf8(text);
  return ToUtf8(std::u32string(characters.rbegin(), characters.rend()));
}

std::string ReverseEachLine(std::string_view text) {
  return ReorderAroundTags(text, [](std::string_view marked) {
    std::vector<std::string> lines = Split(marked, "\n");
    for (std::string& line : lines) line = Reverse(line);
    return Join(lines, "\n");
  });
}

bool IsContainHtmlTag(std::string_view text) { return ContainsText(text, "<") && ContainsText(text, ">"); }

std::vector<std::string> GetHtmlTags(std::string_view text) {
  std::vector<std::string> tags;
  for (auto tag = NextTag(text, 0); !tag.empty();
       tag = NextTag(text, tag.data() - text.data() + tag.size())) {
    tags.emplace_back(tag);
  }
  return tags;
}

std::string ReplaceHtmlTags(std::string_view text, const std::vector<std::string>& replacements) {
  std::string result;
  for (const std::string& replacement : replacements) {
    const std::string_view tag = NextTag(text, 0);
    if (tag.empty()) break;
    const size_t start = tag.data() - text.data();
    result.append(text.substr(0, start)).append(replacement);
    text.remove_prefix(start + tag.size());
  }
  return result.append(text);
}

}  // namespace tilenook::Utilities
