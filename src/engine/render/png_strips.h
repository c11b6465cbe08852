#pragma once

#include <functional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace tilenook {

// Decodes a PNG a few rows at a time, so that a large picture is never in memory twice. `take` gets each
// strip with the number of its top row. False when the file is damaged or not of this size.
bool DecodePngInStrips(std::string_view bytes, int width, int height,
                       const std::function<void(int top, Bitmap& strip)>& take);

}  // namespace tilenook
