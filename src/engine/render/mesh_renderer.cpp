#include "engine/render/mesh_renderer.h"

namespace tilenook {

void MeshRenderer::Draw(Painter& painter) {
  if (!pattern) return DrawPieces(painter);
  // A part that has no sprite is not drawn.
  static const SpriteRef blank = Sprite::FromTexture(Texture::FromPixels(Bitmap(1, 1)));
  painter.PatternMesh(*pattern, patternSpan, pieces ? *pieces : *blank, vertices, triangles, &kept);
}

// With the plain shader, which a software renderer runs much faster than the pattern's. Like that one, it
// keeps to the pieces' full resolution.
void MeshRenderer::DrawPieces(Painter& painter) {
  if (!pieces) return painter.Triangles(nullptr, vertices, triangles, &kept);
  placedPieces.assign(vertices.begin(), vertices.end());
  for (Vertex& vertex : placedPieces) vertex.uv = pieces->uv.At(vertex.uv2);
  painter.FullResolutionTriangles(pieces->texture.get(), placedPieces, triangles, &kept);
}

Rect MeshRenderer::LocalBounds() const {
  if (vertices.empty()) return {};
  Rect bounds = Rect::Around(vertices[0].position, {});
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

}  // namespace tilenook
