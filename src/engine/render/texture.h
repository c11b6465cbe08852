#pragma once

#include <cstdint>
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
  // The start of a PNG file that FromPng reads its size from.
  static constexpr size_t kPngHeaderBytes = 24;

  // Null when the bytes do not start like a PNG file of a usable size.
  static TextureRef FromPng(std::string bytes);
  static TextureRef FromPixels(Bitmap bitmap);
  // A transparent texture to be filled by Write. It keeps only the alpha of what is written, a quarter of
  // the memory, and shows white by that coverage. It has no reduced copies: draw it near its own size.
  static TextureRef Editable(int width, int height);
  // Like Editable, for a page that is filled from the top, whose quads show only what was written: a row
  // holds nothing defined until a write reaches it, and until then the software renderer gives it no memory.
  static TextureRef FilledFromTheTop(int width, int height);

  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // In pixels of the picture as drawn at the reference size.
  int Width() const { return width; }
  int Height() const { return height; }
  // The share of each side that the graphics card holds. A picture from a PNG follows the screen: on one
  // smaller than the reference it is decoded smaller, so that it costs what the screen can show.
  float Detail() const { return !followsScreen ? 1 : glName != 0 ? detail : WantedDetail(); }
  // Decodes every pixel whatever the screen, for art that is shown enlarged. Before the first drawing.
  void KeepFullDetail() { followsScreen = false; }
  // The texture coordinates of a region given in pixels from the top left.
  Rect Uv(int x, int y, int regionWidth, int regionHeight) const;
  // Replaces the region whose top left pixel is (x, y). Only for an editable texture.
  void Write(int x, int y, Bitmap region);

  // For the renderer: makes this the texture of the active unit, uploading whatever is waiting.
  // `shownSmall` brings in its reduced copies, which make every pixel a third dearer in software.
  void Bind(bool shownSmall = false);
  // Whether no pixel lets the background through. Known after Bind.
  bool IsOpaque() const { return opaque; }
  // Frees the graphics memory of the textures that are gone, and of idle ones that must make way, and
  // uploads those decoded ahead.
  static void FreeAbandoned();

  // For texture memory, before the first drawing: decodes about `pixels` more of the PNG into main memory,
  // with its reduced copies, so that drawing it only uploads it. Returns what is left of `pixels`.
  int64_t DecodeAhead(int64_t pixels);
  bool IsDecodedAhead() const;
  // Gives back the main memory of what was decoded ahead and not yet uploaded.
  void DropAhead();

 private:
  struct Ahead;
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };

  void Allocate();
  std::string ReadPng() const;
  void DecodePng();
  void UploadAhead();
  void FinishDecoding(bool sound, bool allOpaque);
  void UploadWaiting();
  void UseReducedCopies(bool use);
  float WantedDetail() const;
  int StoredWidth() const;
  int StoredHeight() const;

  int width;
  int height;
  bool followsScreen = false;
  float detail = 1;  // As decoded.
  bool editable = false;
  bool clearsAsFilled = false;
  int clearedRows = 0;  // Of an editable texture, from the top.
  bool opaque = false;
  bool hasRoomForCopies = false;
  bool hasReducedCopies = false;
  bool usesReducedCopies = false;
  unsigned glName = 0;
  std::string png;
  std::vector<Patch> waiting;
  std::unique_ptr<Ahead> ahead;
};

}  // namespace tilenook
