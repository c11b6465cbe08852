#pragma once

#include "engine/render/bitmap.h"

namespace tilenook {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws the scene as the main camera sees it.
class Renderer {
 public:
  // Collects, sorts and batches the scene. It needs no OpenGL.
  static void Prepare();
  // Sends what was just prepared to OpenGL.
  static RenderStats Submit();
  static RenderStats Draw();
  // Has the next drawing compile every shader that is not yet compiled: the driver's first use of one costs
  // a pause and about a megabyte, which belong behind a loading screen rather than in a frame of play.
  static void CompileShadersSoon();

  // Draws the scene as it stands now and reads it back, at any time in a frame. For a picture to show:
  // `Sprite::FromTexture(Texture::FromPixels(Renderer::Capture()))`.
  static Bitmap Capture();
};

}  // namespace tilenook
