/*
 * Builds meshes that follow the shape of a set of cells. Rebuild empties the mesh of each skin and
 * feeds the cells to an Outline, which looks at a cell's eight neighbours to decide on its area
 * quad, corner pieces and strips. All of these start from the same Corner points, so they still
 * meet when the outline is pulled inward.
 */
#include "board/field/slot_renderer.h"

#include <set>

#include "board/session/project.h"
#include "engine/render/mesh_renderer.h"

namespace tilenook {
namespace {

using Margins = SlotRenderer::Margins;
using Utils::Horizontal, Utils::MirrorSide, Utils::RotateSide, Utils::Vertical;

const Vec2 kTiles{6, 3};
const Vec2 kIslandCenter{1.5f, 1.5f};
const Vec2 kHoleCenter{4.5f, 1.5f};
// Stands in for a place on the sheet in the quads of the area, which show no piece.
const Vec2 kNoPiece{-1, 0};

Vec2 Step(Side side) { return {Utils::X(side), Utils::Y(side)}; }

Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// The right strip has its centre at (2.5, 1.5), so its tile covers 2 to 3 across and 1 to 2 up,
// scaled to fractions of the sheet.
Rect Tile(Vec2 center) { return Rect::Around(center / kTiles, 1.0f / kTiles); }

// Lays out the quads of one skin. Lengths are in cells.
class Outline {
 public:
  Outline(const std::vector<int2>& slots, const SlotRenderer& skin, MeshRenderer& mesh)
      : cells(slots.begin(), slots.end()),
        offset(skin.offset),
        size(skin.size),
        fillsArea(skin.fillsArea),
        mesh(mesh) {}

  void AddCell(int2 cell) {
    if (fillsArea) AddArea(cell);
    for (const Side side : Utils::slantedSides) AddCorners(cell, side);
    for (const Side side : Utils::straightSides) {
      if (!Has(cell, side) && size.Of(side) != 0) AddStrip(cell, side);
    }
  }

 private:
  bool Has(int2 cell, Side side) const { return cells.contains(cell + side); }

  void AddArea(int2 cell) {
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
      corners[i] = At(Corner(cell, Utils::slantedSides[i]), kNoPiece);
    AddQuad(corners);
  }

  // Cells that touch only at a corner come apart once the outline is pulled inward.
  bool Joins(int2 cell, Side corner) const {
    // Without an inset, a diagonal neighbour is enough to join; with one, a cell beside the corner
    // must bridge the two.
    const bool inset = std::max({offset.left, offset.right, offset.top, offset.bottom}) > 0;
    return Has(cell, corner) && (!inset || Has(cell, Horizontal(corner)) || Has(cell, Vertical(corner)));
  }

  // How an edge of the outline through a cell's corner moves that corner along the axis of `side`.
  Vec2 Inset(int2 cell, Side corner, Side side, Side across) const {
    // The shape ends at this corner if the neighbour on `side` is absent, or if only the diagonal
    // cell is. It begins there if the diagonal cell has an edge facing back, and the corner then
    // moves the other way. Where an edge merely runs along the axis, nothing moves.
    const bool ends = !Has(cell, side) || (Has(cell, across) && !Has(cell, corner));
    const bool begins = !ends && !Has(cell, across) && Has(cell, corner);
    if (!ends && !begins) return {};
    const Side outward = ends ? side : MirrorSide(side);
    return -Step(outward) * offset.Of(outward);
  }

  Vec2 Corner(int2 cell, Side corner) const {
    const Side x = Horizontal(corner);
    const Side y = Vertical(corner);
    // The top right corner of a lone cell (2, 3) is (3, 4); with an offset of 0.1 on all sides it
    // becomes (2.9, 3.9).
    return Vec2(cell.x, cell.y) + (Step(corner) + 1.0f) / 2.0f + Inset(cell, corner, x, y) +
           Inset(cell, corner, y, x);
  }

  void AddCorners(int2 cell, Side corner) {
    const bool beside = Has(cell, Horizontal(corner));
    // With just one of the two side neighbours present, no corner piece is placed here.
    if (beside != Has(cell, Vertical(corner))) return;
    // With neither side neighbour this is an outer corner, with both an inner one. A contact of
    // two corners is handled from the lower cell alone, or its notches would be drawn twice.
    if (!Joins(cell, corner)) {
      AddCornerPiece(Corner(cell, corner), corner, !beside);
    } else if (!beside && Vertical(corner) == Side::Top) {
      // The two notches beside a corner-to-corner contact.
      for (const int turn : {2, -2}) AddCornerPiece(Corner(cell, corner), RotateSide(corner, turn), false);
    }
  }

  void AddCornerPiece(Vec2 point, Side corner, bool outer) {
    const Vec2 extent{size.Of(Horizontal(corner)), size.Of(Vertical(corner))};
    if (extent.x == 0 || extent.y == 0) return;
    // The top right outer corner takes the tile centred on (2.5, 2.5). An inner one takes (4, 1),
    // the opposite quarter of the hole, because there the strips lie inside the angle.
    AddPiece(Between(point, point + Step(corner) * extent),
             Tile(outer ? kIslandCenter + Step(corner) : kHoleCenter - Step(corner) / 2.0f));
  }

  void AddStrip(int2 cell, Side side) {
    // An end stops short where an inner corner follows.
    const auto end = [&](int turn) {
      const Side corner = RotateSide(side, turn);
      const Side back = RotateSide(side, -2 * turn);
      // At an inner corner the strip gives up the thickness of the strip it meets, a space that
      // the corner piece fills.
      return Corner(cell, corner) + (Joins(cell, corner) ? Step(back) * size.Of(back) : Vec2{});
    };
    AddPiece(Between(end(1), end(-1) + Step(side) * size.Of(side)), Tile(kIslandCenter + Step(side)));
  }

  void AddPiece(const Rect& rect, const Rect& tile) {
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 fraction = (Step(Utils::slantedSides[i]) + 1.0f) / 2.0f;
      corners[i] = At(rect.At(fraction), tile.At(fraction));
    }
    AddQuad(corners);
  }

  static Vertex At(Vec2 point, Vec2 piece) {
    // The pattern coordinate stays in cells, so the pattern runs on unbroken from one quad to the
    // next.
    return {.position = point * Project::main->slot_offset, .uv = point, .uv2 = piece};
  }

  void AddQuad(const std::array<Vertex, 4>& corners) {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    // The indices count from the vertices already present, so they are added before the new ones:
    // after 8 vertices they are 8, 9, 10, 10, 11, 8.
    for (const int index : {0, 1, 2, 2, 3, 0})
      mesh.triangles.push_back(static_cast<int>(vertices.size()) + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }

  std::set<int2> cells;
  Margins offset;
  Margins size;
  bool fillsArea;
  MeshRenderer& mesh;
};

}  // namespace

float Margins::Of(Side side) const {
  if (Utils::X(side) != 0) return side == Side::Left ? left : right;
  return side == Side::Top ? top : bottom;
}

void SlotRenderer::Rebuild(const std::vector<int2>& slots) {
  // From the top row down, so that lower cells overlap upper ones.
  std::vector<int2> ordered = slots;
  std::ranges::sort(ordered, {}, [](int2 cell) { return std::pair(-cell.y, cell.x); });

  for (const SlotRenderer* skin : GetNode().GetAllInChildren<SlotRenderer>(Search::All)) {
    auto& mesh = skin->GetNode().Require<MeshRenderer>();
    // Outline only appends, so without this a second Rebuild would leave the old shape in the
    // mesh.
    mesh.EditVertices().clear();
    mesh.triangles.clear();
    Outline outline(slots, *skin, mesh);
    for (const int2 cell : ordered) outline.AddCell(cell);
  }
}

}  // namespace tilenook
