#pragma once

#include <SDL_image.h>

namespace tilenook {

// The image library's functions. It reads the window's icon and writes screenshots and shots, none of which a
// start needs, and brings eight more libraries, so it is loaded only when first used (`SharedLibrary`).
struct ImageLibrary {
  decltype(&IMG_Load) load;
  decltype(&IMG_Load_RW) loadRw;
  decltype(&IMG_SavePNG_RW) savePngRw;
  decltype(&IMG_SaveJPG_RW) saveJpgRw;
};

// Loads the library on the first call. Null when it, or any of its functions, cannot be found.
const ImageLibrary* Images();

}  // namespace tilenook
