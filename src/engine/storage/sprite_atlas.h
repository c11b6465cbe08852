#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tilenook {

// Makes the sprites of an atlas description, as tools/assets/atlases.py writes it. `loadPage` gives a
// page by file name, or null. Throws for a description or a page that is not sound.
std::vector<SpriteRef> ReadSpriteAtlas(std::string_view description,
                                       const std::function<TextureRef(const std::string& file)>& loadPage);

}  // namespace tilenook
