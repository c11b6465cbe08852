/*
 * Wraps the window's framebuffer, or one with its own texture and optional stencil, behind the
 * same calls. A picture has no storage until Resize, which makes its objects on first use and
 * later only reallocates them, leaving the target bound both for drawing and as a texture.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace tilenook {

void RenderTarget::Resize(int newWidth, int newHeight) {
  if (newWidth == width && newHeight == height) return;
  width = newWidth;
  height = newHeight;
  // The window keeps framebuffer 0, and only its size is noted, for the viewport.
  if (kind == Kind::Window) return;

  if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
  if (texture == 0) glGenTextures(1, &texture);
  Bind();
  BindAsTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps, which this texture lacks, so sampling would fail without
  // this. Clamping stops a blur near one edge from picking up the opposite one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (kind != Kind::PictureWithStencil) return;

  if (stencil == 0) glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

void RenderTarget::Release() {
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
  glDeleteFramebuffers(1, &framebuffer);
  framebuffer = texture = stencil = 0;
  // Zero makes the next Resize allocate again, even at the same size.
  width = height = 0;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

void RenderTarget::BindAsTexture() const { glBindTexture(GL_TEXTURE_2D, texture); }

// Leaves different framebuffers bound for reading and drawing, so call Bind before drawing on.
void RenderTarget::CopyFrom(const RenderTarget& source) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(width, height);
  Bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL returns the bottom row first, so rows swap end for end; with an odd height the middle
  // one stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace tilenook
