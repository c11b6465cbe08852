#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tilenook {

// Makes the sprites of an atlas description, as tools/assets/atlases.py writes it. `readPage` gives the
// PNG bytes of a page by file name. Throws for a description or a page that is not sound.
std::vector<SpriteRef> ReadSpriteAtlas(std::string_view description,
                                       const std::function<std::string(const std::string& file)>& readPage);

}  // namespace tilenook
