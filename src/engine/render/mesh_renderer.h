#pragma once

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

  std::vector<Vertex> vertices;
  std::vector<int> triangles;  // Three vertex indices each, drawn in this order.
  SpriteRef pattern;           // Repeats along `uv` where `uv2.x` is negative.
  float patternSpan = 1;       // The units of `uv` that one copy of the pattern covers.
  SpriteRef pieces;            // Shown elsewhere, at `uv2`: (0, 0) to (1, 1) across the sprite, y up.

 private:
  void DrawPieces(Painter& painter);

  // The vertices with `uv` in the pieces' texture, kept to spare allocations.
  std::vector<Vertex> placedPieces;
  KeptTriangles kept;  // A board's floor and borders stay the same for a whole level.
};

}  // namespace tilenook
