#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

// The tags of a rich text: <color=red> or <color=#RRGGBB[AA]> up to </color>, and <sprite name="x">.
// Anything else in angle brackets is ordinary text.
namespace tilenook::Markup {

inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

struct Character {
  char32_t code = 0;
  std::optional<Color> color;
  std::string spriteName;
};

// Makes a player's text safe to put into a rich text: it shows as typed and never forms a tag.
std::string Literal(std::string_view text);

std::vector<Character> Parse(std::string_view text, bool readTags);

// The game says which sprite a tag's name stands for. A name without one leaves no mark.
void SetSpriteLookup(std::function<SpriteRef(const std::string& name)> lookup);
SpriteRef FindSprite(const std::string& name);

}  // namespace tilenook::Markup
