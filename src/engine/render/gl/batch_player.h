#pragma once

#include "engine/render/batch.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/renderer.h"

namespace tilenook {

// Turns a batch into OpenGL calls. It needs a current context from its construction on.
class BatchPlayer {
 public:
  BatchPlayer();
  RenderStats Play(const Batch& batch, const RenderTarget& target);

 private:
  void Upload(const Batch& batch) const;
  void DrawTriangles(const Batch::Command& command, const Rect& view);
  void Blur(float radius, const RenderTarget& target);

  unsigned indexBuffer = 0;
  unsigned vertexArray = 0;  // Batch::vertices
  unsigned vertexBuffer = 0;
  unsigned patternArray = 0;  // Batch::patternVertices, with Batch::pieceUvs beside them
  unsigned patternVertexBuffer = 0;
  unsigned pieceUvBuffer = 0;
  TextureRef white = Texture::FromPixels(Bitmap(1, 1, {255, 255, 255, 255}));
  RenderTarget half{RenderTarget::Kind::Picture};
  RenderTarget quarter{RenderTarget::Kind::Picture};
  RenderTarget blurredAcross{RenderTarget::Kind::Picture};
};

}  // namespace tilenook
