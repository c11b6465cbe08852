#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace tilenook {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color{};
  Vec2 uv2{};  // Only for Painter::PatternMesh.
};

// The triangles that a drawable sent last, in the world. While its transform and its colour stay the same,
// they are copied again rather than worked out again; its owner calls Forget when it gives other triangles.
class KeptTriangles {
 public:
  void Forget() { held = false; }

 private:
  friend class Painter;

  bool held = false;
  Affine toWorld;
  Vec2 offset;
  Color tint;
  bool additive = false;
  std::vector<Batch::Vertex> world;
  Rect bounds;
  bool seeThrough = false;
};

// What a drawable draws with. Positions are in the drawable's own space, and colours are multiplied by its
// colour and by the alpha it inherits. A null texture is plain white.
class Painter {
 public:
  Painter(Batch& batch, const Affine& toWorld, Color tint, bool additive)
      : batch(batch), toWorld(toWorld), tint(tint), additive(additive) {}

  // From here on, positions are in the space that this takes to the world.
  void SetTransform(const Affine& transform) { toWorld = transform; }
  // Shifts all that follows in the world, whatever the transform.
  void SetWorldOffset(Vec2 worldOffset) { offset = worldOffset; }
  // From here on, the drawable's colour is left out and only its alpha applies.
  void KeepOnlyAlpha() { tint = Color::White().WithAlpha(tint.a); }
  float Alpha() const { return tint.a; }
  // How many screen pixels one unit of the current space covers.
  float PixelsPerUnit() const;

  // The corners of a quad in the order that Quad takes them.
  static std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv, Color color = {});

  void Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color = {});
  // The corners in order around the quad.
  void Quad(Texture* texture, const std::array<Vertex, 4>& corners);
  // Four corners for each quad: the same as a Quad for each, with less work.
  void Quads(Texture* texture, std::span<const Vertex> corners);
  // A rectangle in this space and the part of the texture that it shows.
  struct Patch {
    Rect rect;
    Rect uv;
  };
  // The same as a Quad for each, in one colour, with less work.
  void Patches(Texture* texture, std::span<const Patch> shown, Color color = {});
  // Three indices for each triangle. With `kept`, the vertices are those of the frame before unless it was
  // told to forget them.
  void Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                 KeptTriangles* kept = nullptr);
  // A cut across a ribbon: its two vertices, which share a colour, with (u, 0) and (u, 1) of the texture.
  struct Cut {
    Vec2 from;
    Vec2 to;
    float u;
    Color color;
  };
  // Each cut joins the one before in two triangles, (last from, last to, from) and (last to, to, from): the
  // same as Triangles with those vertices, with less work.
  void Ribbon(Texture* texture, std::span<const Cut> cuts);
  // The same as Triangles, always sampling the picture at its full resolution.
  void FullResolutionTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, KeptTriangles* kept = nullptr);

  // Draws only the sprite's cover where filtering cannot reach past it.
  void Stretched(const Sprite& sprite, const Rect& rect, Color color = {});
  // A place's transform stands in for the painter's.
  struct Place {
    Affine transform;
    Color color;
  };
  // The same as Stretched with each place's transform set in turn, with less work. The painter's own
  // transform stays as it was.
  void Stretched(const Sprite& sprite, const Rect& rect, std::span<const Place> places);
  // The next `places` of the places, which show this sprite over this rectangle.
  struct Run {
    const Sprite* sprite;
    Rect rect;
    size_t places;
  };
  // The same as the above for each run in turn, with less work still where neighbours share a texture.
  void Stretched(std::span<const Run> runs, std::span<const Place> places);
  // Stretches all but the border, which is drawn `unitsPerPixel` to its pixel and shrinks if it must.
  void Sliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel);
  // Like Sliced, but repeats the middle and the edges from the bottom left.
  void Tiled(const Sprite& sprite, const Rect& rect, float unitsPerPixel);

  // Triangles whose `uv2.x` is negative show `pattern` repeated every `span` units of `uv`; the others
  // show `pieces` at `uv2`, from (0, 0) to (1, 1) across that sprite.
  void PatternMesh(const Sprite& pattern, float span, const Sprite& pieces, std::span<const Vertex> vertices,
                   std::span<const int> indices, KeptTriangles* kept = nullptr);
  // Blurs everything drawn so far; the radius is a fraction of the screen's height.
  void BlurScreen(float radius);

 private:
  // Adds the vertices in the world, and gives the rectangle around them and whether any is see-through.
  std::pair<Rect, bool> AddVertices(std::span<const Vertex> vertices, BatchList<Batch::Vertex>& into);
  std::pair<Rect, bool> AddVertices(std::span<const Vertex> vertices, BatchList<Batch::Vertex>& into,
                                    KeptTriangles& kept);
  // As AddVertices would for the cuts' vertices.
  std::pair<Rect, bool> AddCuts(std::span<const Cut> cuts, BatchList<Batch::Vertex>& into);
  // The batch's list that the current material's triangles index.
  BatchList<Batch::Vertex>& VertexList();
  // Drops the vertices from `base` on when they lie outside the view or the clip.
  bool IsOffScreen(const Rect& bounds, BatchList<Batch::Vertex>& into, size_t base);
  // Joins the quads whose vertices are those of `list` from `base` on, in order around each, to the current
  // command, in one go.
  void JoinQuads(Texture* texture, const BatchList<Batch::Vertex>& list, size_t base, bool seeThrough);
  // The command draws `indices` more, see-through ones too when `seeThrough`.
  static void Extend(Batch::Command& command, size_t indices, bool seeThrough);
  // Whether a triangle shows the material's texture at under half its resolution.
  bool ShowsSmall(const Batch::Vertex& a, const Batch::Vertex& b, const Batch::Vertex& c) const;
  std::array<Vec2, 4> WorldCorners(const Affine& transform, const Rect& rect) const;
  // Runs of sprites without a cover, all on one texture.
  void StretchedTogether(std::span<const Run> runs, std::span<const Place> places);
  // Whether filtering reaches no further than the margin that the sprite's cover leaves.
  bool CoverHolds(const Sprite& sprite, const Rect& rect) const;
  void NineSlice(const Sprite& sprite, const Rect& rect, float unitsPerPixel, bool tiled);

  Batch& batch;
  Affine toWorld;
  Vec2 offset;
  Color tint;
  bool additive;
};

}  // namespace tilenook
