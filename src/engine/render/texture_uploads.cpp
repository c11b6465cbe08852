#include "engine/render/texture_uploads.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace tilenook::TextureUploads {

// Room for one channel, cleared by ClearCoverageRows as it comes into use.
void SetRoomForCoverage(int width, int height) {
  // Texture::Allocate readies every texture for reduced copies, for which the driver makes room for a whole
  // chain, a third more memory. Coverage has none.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

// A strip at a time from one small buffer: one as large as the picture would cost as many page faults again.
int ClearCoverageRows(int width, int height, int from, int to) {
  constexpr int kClearedRows = 64;
  const int end = std::min(height, (to + kClearedRows - 1) / kClearedRows * kClearedRows);
  if (end <= from) return from;
  const std::vector<uint8_t> clear(static_cast<size_t>(width) * std::min(kClearedRows, end - from));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int top = from; top < end; top += kClearedRows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(kClearedRows, end - top), GL_RED,
                    GL_UNSIGNED_BYTE, clear.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return end;
}

void Upload(int x, int y, const Bitmap& bitmap) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void UploadToLevel(int level, int y, const Bitmap& bitmap, int levelHeight) {
  const int rows = std::min(bitmap.height, levelHeight - y);
  if (rows <= 0) return;
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void UploadCoverage(int x, int y, const Bitmap& bitmap) {
  std::vector<uint8_t> alphas(bitmap.pixels.size());
  std::ranges::transform(bitmap.pixels, alphas.begin(), &Pixel::a);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                  alphas.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace tilenook::TextureUploads
