/*
 * Looks up the SDL_image functions by name on the first call to Images; later calls return the
 * same table, or the same null.
 */
#include "engine/platform/image_library.h"

#include "engine/platform/shared_library.h"

namespace tilenook {
namespace {

void FindAll(SharedLibrary& library, ImageLibrary& images) {
  library.Find(images.load, "IMG_Load");
  library.Find(images.loadRw, "IMG_Load_RW");
  library.Find(images.savePngRw, "IMG_SavePNG_RW");
  library.Find(images.saveJpgRw, "IMG_SaveJPG_RW");
}

}  // namespace

const ImageLibrary* Images() { return FunctionsOf<ImageLibrary>("libSDL2_image-2.0.so.0", FindAll); }

}  // namespace tilenook
