/*
 * Gives a texture its smaller levels by halving strips of the full picture again and again, either
 * read back from the graphics card or passed in from main memory. SetRoomAside comes first, and
 * its result tells Build whether the levels already exist. Each strip's place in a level is its
 * top row shifted right by the level, so tops must be multiples of four for strips to meet
 * exactly.
 */
#include "engine/render/reduced_copies.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/shrink.h"
#include "engine/render/texture_uploads.h"

namespace tilenook::ReducedCopies {
namespace {

constexpr int kCopyStripRows = 32;

}  // namespace

// Three levels need a longer side of at least 4: 4 by 1 goes to 2 by 1, then 1 by 1.
bool Fit(int width, int height) { return std::max(width, height) >= 1 << kLastLevel; }

bool SetRoomAside(int width, int height, bool withCopies) {
  if (withCopies && Fit(width, height)) {
    // This storage is immutable, so Build must not call glTexImage2D on it again.
    glTexStorage2D(GL_TEXTURE_2D, kLastLevel + 1, GL_RGBA8, width, height);
    return true;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return false;
}

void Build(unsigned name, int width, int height, bool hasRoom) {
  const auto levelHeight = [&](int level) { return std::max(1, height >> level); };
  for (int level = 1; level <= kLastLevel && !hasRoom; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, width >> level), levelHeight(level), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  GLint drawing = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawing);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  for (int top = 0; top < height; top += kCopyStripRows) {
    Bitmap strip(width, std::min(kCopyStripRows, height - top));
    glReadPixels(0, top, width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
    for (int level = 1; level <= kLastLevel; ++level) {
      strip = Halved(strip);
      TextureUploads::UploadToLevel(level, top >> level, strip, levelHeight(level));
    }
  }
  // Puts back the caller's read framebuffer before the temporary one goes.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing);
  glDeleteFramebuffers(1, &reader);
}

void AddStrip(std::vector<Bitmap>& levels, int top, Bitmap strip) {
  for (size_t level = 0; level < levels.size(); ++level) {
    if (level > 0) strip = Halved(strip);
    Bitmap& into = levels[level];
    const int y = top >> level;
    // With 33 rows the last strip is one row at 32. Halved it is still one row, for row 16 of a
    // level with rows 0 to 15, so nothing is copied.
    const int rows = std::min(strip.height, into.height - y);
    if (rows > 0) std::ranges::copy_n(strip.pixels.begin(), int64_t{rows} * strip.width, &into.At(0, y));
  }
}

}  // namespace tilenook::ReducedCopies
