#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/render/bitmap.h"

namespace tilenook {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

// A picture for drawing. It is decoded and sent to the graphics card when first drawn, so a game that is
// never drawn needs no OpenGL, and it gives its memory back with its last user.
// Texture coordinates run from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
class Texture {
 public:
  // Null when the bytes do not start like a PNG file of a usable size.
  static TextureRef FromPng(std::string bytes);
  static TextureRef FromPixels(Bitmap bitmap);
  // A transparent texture to be filled by Write. It has no reduced copies: draw it near its own size.
  static TextureRef Editable(int width, int height);

  Texture(int width, int height) : width(width), height(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  // The texture coordinates of a region given in pixels from the top left.
  Rect Uv(int x, int y, int regionWidth, int regionHeight) const;
  // Replaces the region whose top left pixel is (x, y). Only for an editable texture.
  void Write(int x, int y, Bitmap region);

  // For the renderer: makes this the texture of the active unit, uploading whatever is waiting.
  // `shownSmall` brings in its reduced copies, which make every pixel a third dearer in software.
  void Bind(bool shownSmall = false);
  // Whether no pixel lets the background through. Known after Bind.
  bool IsOpaque() const { return opaque; }
  // Frees the graphics memory of the textures that are gone, and of idle ones that must make way.
  static void FreeAbandoned();

 private:
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };

  void Allocate();
  void DecodePng();
  void UploadWaiting();
  void UseReducedCopies(bool use);

  int width;
  int height;
  bool editable = false;
  bool opaque = false;
  bool hasReducedCopies = false;
  bool usesReducedCopies = false;
  unsigned glName = 0;
  std::string png;
  std::vector<Patch> waiting;
};

}  // namespace tilenook
