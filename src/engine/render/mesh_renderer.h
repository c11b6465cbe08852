#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace tilenook {

// Draws triangles with two sets of texture coordinates: an area filled with a repeating pattern, and
// pieces (such as its border) cut from a second sprite. Without a pattern, every triangle shows pieces, or a
// plain colour where there are none either; both are cheaper to draw, and an opaque colour needs no blending.
class MeshRenderer : public Drawable {
 public:
  void Draw(Painter& painter) override;
  Rect LocalBounds() const override;

  const std::vector<Vertex>& Vertices() const { return vertices; }
  // Changes made through this show from the next frame drawn; keep the list no longer than the call.
  std::vector<Vertex>& EditVertices() {
    changed = true;
    return vertices;
  }

  std::vector<int> triangles;  // Three vertex indices each, drawn in this order.
  SpriteRef pattern;           // Repeats along `uv` where `uv2.x` is negative.
  float patternSpan = 1;       // The units of `uv` that one copy of the pattern covers.
  SpriteRef pieces;            // Shown elsewhere, at `uv2`: (0, 0) to (1, 1) across the sprite, y up.

 private:
  std::vector<Vertex> vertices;
  // A board's floor and borders stay the same for a whole level, so their triangles are worked out once, and
  // again only when the vertices or the pieces' place in their texture change.
  bool changed = true;
  std::optional<Rect> placedIn;      // The pieces' rectangle that `placedPieces` holds; none for no pieces.
  std::vector<Vertex> placedPieces;  // The vertices with `uv` in the pieces' texture.
  KeptTriangles kept;
};

}  // namespace tilenook
