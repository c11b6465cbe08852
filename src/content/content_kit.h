#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/field/content_sound.h"
#include "content/effects/set_sprite_color.h"
#include "engine/animation/clip.h"
#include "engine/render/sprite_renderer.h"

namespace tilenook {

// The parts that the templates of board contents are composed of.
namespace ContentKit {

inline constexpr float kCellSize = 1.04f;

// A child with a sprite that sorts with its cell. "{}" in the path stands for the word of the content's
// colour.
SpriteRenderer& AddSprite(Node& parent, std::string name, const std::string& path, int order = 0,
                          std::string_view layer = "Chips");
// The sprites that a path with "{}" names for the item colours, looked up once for each path.
std::shared_ptr<const SetSpriteColor::Sprites> ColorSprites(std::string_view pathPattern);

// Pressing, landing, refusing a tap and hinting, all played on one child.
std::vector<Clip> ChipClips(const std::string& body);
// Gives a content its clips and sounds, with the sound of landing.
void AddActions(Node& content, std::vector<Clip> clips, ContentSound::Map sounds);

}  // namespace ContentKit

}  // namespace tilenook
