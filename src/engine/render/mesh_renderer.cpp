#include "engine/render/mesh_renderer.h"

namespace tilenook {

void MeshRenderer::Draw(Painter& painter) {
  // Without a pattern, the plain shader draws the pieces: a software renderer runs it much faster than the
  // pattern's. Like that one, it keeps to the pieces' full resolution.
  const std::optional<Rect> placing = !pattern && pieces ? std::optional(pieces->uv) : std::nullopt;
  if (std::exchange(changed, false) || placing != placedIn) {
    placedIn = placing;
    kept.Forget();
    placedPieces.clear();
    if (placing) {
      placedPieces.assign(vertices.begin(), vertices.end());
      for (Vertex& vertex : placedPieces) vertex.uv = placing->At(vertex.uv2);
    }
  }

  if (pattern) {
    // A part that has no sprite is not drawn.
    static const SpriteRef blank = Sprite::FromTexture(Texture::FromPixels(Bitmap(1, 1)));
    painter.PatternMesh(*pattern, patternSpan, pieces ? *pieces : *blank, vertices, triangles, &kept);
  } else if (pieces) {
    painter.FullResolutionTriangles(pieces->texture.get(), placedPieces, triangles, &kept);
  } else {
    painter.Triangles(nullptr, vertices, triangles, &kept);
  }
}

Rect MeshRenderer::LocalBounds() const {
  if (vertices.empty()) return {};
  Rect bounds = Rect::Around(vertices[0].position, {});
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

}  // namespace tilenook
