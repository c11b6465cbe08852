/*
 * Converts between PNG or JPG bytes and tightly packed RGBA pixels through SDL surfaces and the
 * image library. Both encoders share one routine and differ only in the save call they hand it; a
 * failure throws there, while decoding returns nothing.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/platform/image_library.h"

namespace tilenook {
namespace {

constexpr int kJpgQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  // The surface borrows the bitmap's pixels, so freeing it leaves them alone and the bitmap must
  // outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Even noise fits: neither format grows a picture by much.
  std::string bytes(bitmap.pixels.size() * 5 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const ImageLibrary* images = Images();
  const bool saved = surface && images && save(*images, surface.get(), stream) == 0;
  // The stream's position is the number of bytes written, and has to be read before the stream is
  // closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const ImageLibrary* images = Images();
  if (!images) return std::nullopt;
  // The 1 has the library close the stream.
  Surface surface(images->loadRw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                  SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // A failed conversion leaves the surface null, which the next check catches.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  // Rows are copied singly because a surface's pitch may include padding.
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](const ImageLibrary& images, SDL_Surface* surface, SDL_RWops* out) {
    // The 0 leaves the stream open, as Encode still asks for its position.
    return images.savePngRw(surface, out, 0);
  });
}

std::string Bitmap::EncodeJpg() const {
  return Encode(*this, [](const ImageLibrary& images, SDL_Surface* surface, SDL_RWops* out) {
    return images.saveJpgRw(surface, out, 0, kJpgQuality);
  });
}

}  // namespace tilenook
