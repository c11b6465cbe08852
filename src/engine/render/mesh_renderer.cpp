#include "engine/render/mesh_renderer.h"

namespace tilenook {

void MeshRenderer::Draw(Painter& painter) {
  if (!pattern && !pieces) return painter.Triangles(nullptr, vertices, triangles, &kept);
  // Otherwise a part that has no sprite is not drawn.
  static const SpriteRef blank = Sprite::FromTexture(Texture::FromPixels(Bitmap(1, 1)));
  painter.PatternMesh(pattern ? *pattern : *blank, patternSpan, pieces ? *pieces : *blank, vertices,
                      triangles, &kept);
}

Rect MeshRenderer::LocalBounds() const {
  if (vertices.empty()) return {};
  Rect bounds = Rect::Around(vertices[0].position, {});
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

}  // namespace tilenook
