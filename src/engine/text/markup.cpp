#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace tilenook::Markup {
namespace {

// Private-use characters stand in for the brackets of a literal text until it is parsed.
constexpr char32_t kLiteralOpen = 0xF03C;
constexpr char32_t kLiteralClose = 0xF03E;

constexpr std::array<std::pair<std::string_view, uint32_t>, 8> kColorNames{{{"black", 0x000000},
                                                                            {"white", 0xffffff},
                                                                            {"red", 0xff0000},
                                                                            {"green", 0x00ff00},
                                                                            {"blue", 0x0000ff},
                                                                            {"yellow", 0xffeb04},
                                                                            {"orange", 0xff8000},
                                                                            {"purple", 0xa020f0}}};

// Shared by all texts; until the game sets it, FindSprite gives null.
std::function<SpriteRef(const std::string&)> spriteLookup;

// The value of a tag that starts with `head`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view head) {
  if (!tag.starts_with(head)) return std::nullopt;
  tag.remove_prefix(head.size());
  // Quotes are optional but must come as a pair: "x" and x both give x, while a lone quote stays
  // part of the value.
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kColorNames) {
    if (EqualsIgnoringCase(value, name)) return Color::Hex(rgb);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so #12g456 is refused instead of
  // read as 0x12.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (value.size() == 7) return Color::Hex(bits);
  // With eight digits the last two are alpha: #ff800080 splits into ff8000 and 80, which is 128 /
  // 255, about 0.5.
  return Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255);
}

struct Parser {
  void Add(char32_t code, std::string_view spriteName = {}) {
    if (code == kLiteralOpen) code = U'<';
    if (code == kLiteralClose) code = U'>';
    characters.push_back(
        {code, colors.empty() ? std::nullopt : std::optional(colors.back()), std::string(spriteName)});
  }

  // False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (tag == "/color") {
      // Colours nest: after an inner tag closes, the outer colour applies again. A closing tag
      // with nothing open is swallowed without effect.
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (const auto name = ValueOf(tag, "sprite name=")) {
      Add(kSpriteCharacter, *name);
      return true;
    }
    const auto color = ParseColor(ValueOf(tag, "color=").value_or(""));
    if (color) colors.push_back(*color);
    // A colour that cannot be read refuses the tag, which then shows as typed.
    return color.has_value();
  }

  std::vector<Character> characters;
  std::vector<Color> colors;
};

}  // namespace

std::string Literal(std::string_view text) {
  std::u32string characters = FromUtf8(text);
  std::ranges::replace(characters, U'<', kLiteralOpen);
  std::ranges::replace(characters, U'>', kLiteralClose);
  return ToUtf8(characters);
}

std::vector<Character> Parse(std::string_view text, bool readTags) {
  const std::u32string codes = FromUtf8(text);
  Parser parser;
  for (size_t i = 0; i < codes.size(); ++i) {
    // Stops at the nearest bracket of either kind. In "a<b<color=red>" the first one meets another
    // opening bracket, so it is plain text and the second starts the tag.
    const size_t end = readTags && codes[i] == U'<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
    if (end != codes.npos && codes[end] == U'>' && parser.Apply(ToUtf8(codes.substr(i + 1, end - i - 1)))) {
      // Lands on the closing bracket, which the loop then steps past. When refused, only the
      // opening bracket is added and reading goes on right after it.
      i = end;
    } else {
      parser.Add(codes[i]);
    }
  }
  return std::move(parser.characters);
}

void SetSpriteLookup(std::function<SpriteRef(const std::string&)> lookup) {
  spriteLookup = std::move(lookup);
}
SpriteRef FindSprite(const std::string& name) { return spriteLookup ? spriteLookup(name) : nullptr; }

}  // namespace tilenook::Markup
