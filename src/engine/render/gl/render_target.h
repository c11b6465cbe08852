#pragma once

#include "engine/render/bitmap.h"

namespace tilenook {

// Somewhere to draw: the window, or a picture of its own. It lasts as long as the OpenGL context.
class RenderTarget {
 public:
  enum class Kind { Window, Picture, PictureWithStencil };

  explicit RenderTarget(Kind kind) : kind(kind) {}

  // The contents are lost when the size changes.
  void Resize(int newWidth, int newHeight);
  // Gives back the memory of a picture of its own until the next Resize.
  void Release();
  void Bind() const;
  void BindAsTexture() const;
  // Fills this target with another's picture, scaled smoothly.
  void CopyFrom(const RenderTarget& source) const;
  Bitmap Read() const;

  int Width() const { return width; }
  int Height() const { return height; }

 private:
  Kind kind;
  int width = 0;
  int height = 0;
  unsigned framebuffer = 0;
  unsigned texture = 0;
  unsigned stencil = 0;
};

}  // namespace tilenook
