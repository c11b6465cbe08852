/*
 * Turns sprites, quads, triangle meshes and ribbons into world-space vertices and indices at the
 * end of a shared batch. A shape is transformed, coloured and checked against the clip or the view
 * first, and what remains is joined to the batch's current command. Sprites and nine-slices are
 * first cut into patches, which take the same path as plain quads. The batch's material is shared
 * state: it chooses the vertex list, and it must hold the texture before the current command is
 * asked for. Calls that need special shading change that material and put it back afterwards.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace tilenook {
namespace {

// Corners run in order around the quad, so the triangles 0-1-2 and 2-3-0 share the diagonal from 0
// to 2.
constexpr std::array kQuadIndices = {0, 1, 2, 2, 3, 0};
// From the first vertex of a ribbon's cut, the two triangles that join it to the cut before.
constexpr std::array kRibbonIndices = {-2, -1, 0, -1, 1, 0};
// A sprite's cover allows for filtering down to this detail...
constexpr float kLeastDetailForCover = 0.5f;
// ...and for pictures shown large enough that no reduced copy is sampled: at most this many texels, as
// decoded, to a pixel of the screen.
constexpr float kMostTexelsForCover = 1.25f;

// The added half rounds to the nearest byte, as the cast cuts off the fraction: 0.5 gives 127.5 +
// 0.5, so 128. Clamping first keeps the cast within 0 to 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }  // NOLINT

// An additive colour is still scaled by its alpha but stores an alpha of 0, which under
// premultiplied blending leaves what is behind it undimmed. Since that byte is not 255, additive
// drawing also counts as see-through wherever the callers test it.
std::array<uint8_t, 4> Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(additive ? 0 : alpha)};
}

// Compares as bits, so that a value that merely equals another still counts as a change.
template <typename T>
bool SameBytes(const T& kept, const T& now) {
  // A NaN with the same bits counts as unchanged, where == would report a change every time.
  return std::memcmp(&kept, &now, sizeof(T)) == 0;
}

// Takes all four corners into account, because a rotated or mirrored quad can have its extremes at
// any of them.
Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
          glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

// The patches of a cover or of a nine-slice, made afresh for each: one list that keeps its room, as drawing
// happens on the main thread alone.
std::vector<Painter::Patch> patches;

std::array<float, 4> CornerAndSize(const Rect& rect) {
  return {rect.min.x, rect.min.y, rect.Width(), rect.Height()};
}

// Whether an edge covers more than two texels for each pixel of the screen.
bool IsShownSmall(Vec2 textureSize, float detail, const Batch::Vertex& from, const Batch::Vertex& to,
                  float pixelsPerUnit) {
  // Squared lengths are compared, which needs no square root. An edge of 100 units at 1 pixel a
  // unit has a limit of 200: 300 texels at detail 1 exceed it, but at detail 0.5 they count as 150
  // and do not.
  const Vec2 texels = (to.uv - from.uv) * textureSize * detail;
  const Vec2 limit = (to.position - from.position) * (2 * pixelsPerUnit);
  return glm::dot(texels, texels) > glm::dot(limit, limit);
}

// A stretch of one axis of a nine-slice, and the fractions of the sprite that it shows.
struct Strip {
  // In the units of the rectangle being filled, while the sprite's pair runs from 0 to 1 across
  // the whole sprite, borders included.
  float from, to;
  float spriteFrom, spriteTo;
};

// The stretch to fill, in drawing units; the sprite's length and its two borders below are in the
// sprite's own pixels.
struct SliceAxis {
  float from, to;
  float pixels, lowBorder, highBorder;
};

// Calls `each` for the strips that are not empty: the low border, the high border, then the middle or its
// tiles.
template <typename Each>
void ForEachStrip(const SliceAxis& axis, float unitsPerPixel, bool tiled, const Each& each) {
  const float borders = axis.lowBorder + axis.highBorder;
  // Borders keep their natural size until the two together would be longer than the rectangle,
  // then shrink to fit. With borders of 10 and 10 pixels at 1 unit a pixel, a length of 10 gives a
  // scale of 0.5: two borders of 5 units and an empty middle. Without borders, 0 avoids dividing
  // by zero.
  const float scale = borders > 0 ? std::min(unitsPerPixel, (axis.to - axis.from) / borders) : 0;
  const Strip middle{axis.from + axis.lowBorder * scale, axis.to - axis.highBorder * scale,
                     axis.lowBorder / axis.pixels, 1 - axis.highBorder / axis.pixels};
  // Uses the natural scale even when the borders have shrunk. It is 0 when the borders take up the
  // whole sprite, and then the middle is stretched instead of tiled, which keeps the loop's
  // division valid.
  const float tile = (axis.pixels - borders) * unitsPerPixel;
  // A border of zero width, or a middle squeezed out by the borders, gives no strip and so no
  // degenerate quads.
  const auto show = [&](const Strip& strip) {
    if (strip.to > strip.from) each(strip);
  };

  show({axis.from, middle.from, 0, middle.spriteFrom});
  show({middle.to, axis.to, middle.spriteTo, 1});
  if (tiled && tile > 0) {
    // A middle of 50 units with tiles of 20 takes three rounds, for 0 to 20, 20 to 40 and 40 to
    // 50.
    for (int i = 0; i < CeilToInt((middle.to - middle.from) / tile); ++i) {
      // Worked out from the index, not added up, so that a tile starts exactly where the one
      // before ended and no gap opens between them.
      const float from = middle.from + static_cast<float>(i) * tile;
      const float to = std::min(middle.from + static_cast<float>(i + 1) * tile, middle.to);
      // A tile that is cut off shows the matching share of the middle: 10 units of a tile of 20
      // end halfway between the two fractions, so the pattern keeps its scale.
      show({from, to, middle.spriteFrom, Lerp(middle.spriteFrom, middle.spriteTo, (to - from) / tile)});
    }
  } else {
    show(middle);
  }
}

}  // namespace

// Uses the longer axis when the transform scales unevenly: scales of 2 and 3 give three times the
// batch's pixels per unit.
float Painter::PixelsPerUnit() const {
  return batch.pixelsPerUnit * std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
}

// Goes around from the minimum corner along x first, the order that kQuadIndices and WorldCorners
// rely on too.
std::array<Vertex, 4> Painter::Corners(const Rect& rect, const Rect& uv, Color color) {
  return {{{rect.min, uv.min, color},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
           {rect.max, uv.max, color},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
}

void Painter::Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color) {
  const Patch patch{rect, uv};
  Patches(texture, {&patch, 1}, color);
}

void Painter::Quad(Texture* texture, const std::array<Vertex, 4>& corners) { Quads(texture, corners); }

void Painter::Quads(Texture* texture, std::span<const Vertex> corners) {
  // Also guards the read of the first corner's colour below.
  if (corners.size() < 4) return;
  // As AddVertices would for each quad, but a quad that is out of view writes nothing, and a colour is
  // premultiplied only when it differs from the last.
  const Affine transform = toWorld;
  const Vec2 shift = offset;
  // A clip replaces the view here; the two are not intersected.
  const Rect visible = batch.material.clip.value_or(batch.view);
  BatchList<Batch::Vertex>& into = VertexList();
  const size_t base = into.size();
  // Rounded down to whole quads, so 10 corners make room for 8 vertices and the last two are
  // ignored. The pointer holds as long as nothing else grows the list before the loop ends.
  Batch::Vertex* next = into.Grow(corners.size() / 4 * 4);  // Room for all, given back at the end.
  Color lastColor = corners[0].color;
  auto color = Premultiplied(lastColor * tint, additive);
  bool seeThrough = false;
  for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
    std::array<Vec2, 4> world;
    for (size_t i = 0; i < world.size(); ++i) world[i] = transform.Point(corners[first + i].position) + shift;
    // The write pointer stays put, so the next visible quad takes this one's room and the vertices
    // remain contiguous.
    if (!BoundsOf(world).Overlaps(visible)) continue;
    for (size_t i = 0; i < world.size(); ++i) {
      const Vertex& corner = corners[first + i];
      if (!SameBytes(corner.color, lastColor)) {
        lastColor = corner.color;
        color = Premultiplied(lastColor * tint, additive);
      }
      // Reached only for quads in view, so a translucent quad that was skipped does not make the
      // command see-through.
      seeThrough |= color[3] != 255;
      *next++ = {world[i], corner.uv, color};
    }
  }
  // Counts from the start of the list, so what was there before `base` is kept.
  into.Shrink(static_cast<size_t>(next - into.data()));
  JoinQuads(texture, into, base, seeThrough);
}

void Painter::Patches(Texture* texture, std::span<const Patch> shown, Color color) {
  // As Quads would for their corners, which share one colour, premultiplied once.
  const Rect visible = batch.material.clip.value_or(batch.view);
  // One colour serves all the patches, so whether they are see-through is known before the loop.
  const auto bytes = Premultiplied(color * tint, additive);
  BatchList<Batch::Vertex>& into = VertexList();
  const size_t base = into.size();
  Batch::Vertex* next = into.Grow(4 * shown.size());  // Room for all, given back at the end.
  for (const Patch& patch : shown) {
    const std::array<Vec2, 4> world = WorldCorners(toWorld, patch.rect);
    if (!BoundsOf(world).Overlaps(visible)) continue;
    const Rect& uv = patch.uv;
    // Must follow the corner order of WorldCorners, or the picture would be twisted across the
    // quad.
    const std::array<Vec2, 4> uvs{uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
    for (size_t i = 0; i < world.size(); ++i) *next++ = {world[i], uvs[i], bytes};
  }
  into.Shrink(static_cast<size_t>(next - into.data()));
  JoinQuads(texture, into, base, bytes[3] != 255);
}

void Painter::Triangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        KeptTriangles* kept) {
  // Guarantees the first vertex that AddVertices reads, and the first triangle that is measured at
  // the end.
  if (vertices.empty() || indices.size() < 3) return;
  BatchList<Batch::Vertex>& into = VertexList();
  const size_t base = into.size();
  const auto [bounds, seeThrough] = kept ? AddVertices(vertices, into, *kept) : AddVertices(vertices, into);
  // The mesh is dropped or kept as a whole, by its bounds; single triangles are not culled.
  if (IsOffScreen(bounds, into, base)) return;
  batch.material.texture = texture;
  Batch::Command& command = batch.CurrentCommand();
  // The caller's indices count from its own first vertex, so with 100 vertices already in the
  // list, index 2 becomes 102.
  std::ranges::transform(indices, batch.indices.Grow(indices.size()),
                         [base](int corner) { return static_cast<uint32_t>(base + corner); });
  Extend(command, indices.size(), seeThrough);
  const auto corner = [&](size_t i) -> auto& { return into[base + indices[i]]; };
  // The first triangle stands for the whole mesh. Once a command is marked, it stays marked
  // whatever joins it later.
  if (!command.shownSmall) command.shownSmall = ShowsSmall(corner(0), corner(1), corner(2));
}

void Painter::Ribbon(Texture* texture, std::span<const Cut> cuts) {
  // A single cut has nothing to join to.
  if (cuts.size() < 2) return;
  BatchList<Batch::Vertex>& into = VertexList();
  const size_t base = into.size();
  const auto [bounds, seeThrough] = AddCuts(cuts, into);
  if (IsOffScreen(bounds, into, base)) return;
  batch.material.texture = texture;
  Batch::Command& command = batch.CurrentCommand();
  // Five cuts have four joints, which take 24 indices.
  const size_t indices = (cuts.size() - 1) * kRibbonIndices.size();
  uint32_t* index = batch.indices.Grow(indices);
  // Starts at the second cut, as the offsets reach back two vertices. With a base of 10, the first
  // joint is 10, 11, 12 and 11, 13, 12.
  for (size_t first = base + 2; first < into.size(); first += 2) {
    for (const int offset : kRibbonIndices) *index++ = static_cast<uint32_t>(first + offset);
  }
  Extend(command, indices, seeThrough);
  if (!command.shownSmall) command.shownSmall = ShowsSmall(into[base], into[base + 1], into[base + 2]);
}

// Follows the shading set at the time of the call, so the material's shading must be set before
// any vertices are added. Indices count within the list chosen here.
BatchList<Batch::Vertex>& Painter::VertexList() {
  return batch.material.shading == Shading::Pattern ? batch.patternVertices : batch.vertices;
}

// When it gives true the vertices are already gone, so the caller must stop before adding indices.
// That is why it runs before the command is touched.
bool Painter::IsOffScreen(const Rect& bounds, BatchList<Batch::Vertex>& into, size_t base) {
  if (bounds.Overlaps(batch.material.clip.value_or(batch.view))) return false;
  into.Shrink(base);
  return true;
}

void Painter::JoinQuads(Texture* texture, const BatchList<Batch::Vertex>& list, size_t base,
                        bool seeThrough) {
  // With every quad out of view, neither the material nor the command changes.
  if (list.size() == base) return;
  batch.material.texture = texture;
  Batch::Command& command = batch.CurrentCommand();
  // Four vertices become six indices, so two quads have 8 vertices and 12 indices.
  const size_t indices = (list.size() - base) / 4 * kQuadIndices.size();
  uint32_t* index = batch.indices.Grow(indices);
  for (size_t corner = base; corner < list.size(); corner += 4) {
    for (const int offset : kQuadIndices) *index++ = static_cast<uint32_t>(corner + offset);
  }
  Extend(command, indices, seeThrough);
  // Stops at the first quad shown small, since one is enough to mark the command.
  for (size_t corner = base; corner < list.size() && !command.shownSmall; corner += 4)
    command.shownSmall = ShowsSmall(list[corner], list[corner + 1], list[corner + 2]);
}

void Painter::Extend(Batch::Command& command, size_t indices, bool seeThrough) {
  command.indexCount += static_cast<int>(indices);
  // Accumulates, so one see-through addition marks the whole command.
  command.seeThrough |= seeThrough;
}

// Reads the texture from the batch's material, so that must be set first. Measures the edges a-b
// and b-c, which on a quad are two neighbouring sides, so a picture squeezed along one side is
// noticed as well.
bool Painter::ShowsSmall(const Batch::Vertex& a, const Batch::Vertex& b, const Batch::Vertex& c) const {
  const Texture* texture = batch.material.texture;
  if (!texture || batch.material.fullResolution) return false;
  const Vec2 size(texture->Width(), texture->Height());
  const float detail = texture->Detail();
  return IsShownSmall(size, detail, a, b, batch.pixelsPerUnit) ||
         IsShownSmall(size, detail, b, c, batch.pixelsPerUnit);
}

std::pair<Rect, bool> Painter::AddVertices(std::span<const Vertex> vertices, BatchList<Batch::Vertex>& into) {
  // Copies, which writing to the batch cannot change, so that they stay in registers.
  const Affine transform = toWorld;
  const Vec2 shift = offset;

  // Needs at least one vertex. Starting the bounds here, and not from an empty rectangle at zero,
  // keeps them from stretching to the world's origin.
  const Vec2 first = transform.Point(vertices[0].position) + shift;
  Rect bounds{first, first};
  // Neighbouring vertices mostly share a colour; comparing its bits is quicker, and premultiplies no
  // differently.
  Color lastColor = vertices[0].color;
  auto color = Premultiplied(lastColor * tint, additive);
  bool seeThrough = color[3] != 255;
  Batch::Vertex* next = into.Grow(vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec2 position = transform.Point(vertex.position) + shift;
    if (!SameBytes(vertex.color, lastColor)) {
      lastColor = vertex.color;
      color = Premultiplied(lastColor * tint, additive);
      seeThrough |= color[3] != 255;
    }
    *next++ = {position, vertex.uv, color};
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  }
  return {bounds, seeThrough};
}

// Writes two vertices for each cut, `from` and then `to`, which is the layout that the ribbon's
// indices assume. Needs at least one cut.
std::pair<Rect, bool> Painter::AddCuts(std::span<const Cut> cuts, BatchList<Batch::Vertex>& into) {
  const Affine transform = toWorld;
  const Vec2 shift = offset;
  const Vec2 first = transform.Point(cuts[0].from) + shift;
  Rect bounds{first, first};
  bool seeThrough = false;
  Batch::Vertex* next = into.Grow(2 * cuts.size());
  for (const Cut& cut : cuts) {
    // Cuts seldom share a colour, so each is premultiplied.
    const auto color = Premultiplied(cut.color * tint, additive);
    seeThrough |= color[3] != 255;
    const Vec2 from = transform.Point(cut.from) + shift;
    const Vec2 to = transform.Point(cut.to) + shift;
    *next++ = {from, {cut.u, 0}, color};
    *next++ = {to, {cut.u, 1}, color};
    bounds = {glm::min(glm::min(bounds.min, from), to), glm::max(glm::max(bounds.max, from), to)};
  }
  return {bounds, seeThrough};
}

std::pair<Rect, bool> Painter::AddVertices(std::span<const Vertex> vertices, BatchList<Batch::Vertex>& into,
                                           KeptTriangles& kept) {
  // These four are all that AddVertices takes from the painter. The vertices themselves are not
  // compared, so after a change to them the old ones are drawn until Forget is called.
  if (kept.held && SameBytes(kept.toWorld, toWorld) && SameBytes(kept.offset, offset) &&
      SameBytes(kept.tint, tint) && kept.additive == additive) {
    // The bounds are kept along with the vertices, so the caller still tests them against the
    // present clip or view.
    std::ranges::copy(kept.world, into.Grow(kept.world.size()));
    return {kept.bounds, kept.seeThrough};
  }
  const size_t base = into.size();
  std::tie(kept.bounds, kept.seeThrough) = AddVertices(vertices, into);
  kept.held = true;
  kept.toWorld = toWorld;
  kept.offset = offset;
  kept.tint = tint;
  kept.additive = additive;
  // Copies only what was just added, from `base` on. This happens before Triangles can drop the
  // vertices as off screen, so a mesh that is out of view is kept too.
  kept.world.assign(into.begin() + base, into.end());
  return {kept.bounds, kept.seeThrough};
}

void Painter::FullResolutionTriangles(Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices, KeptTriangles* kept) {
  // The whole material is kept, since Triangles also sets its texture.
  const Material previous = batch.material;
  batch.material.fullResolution = true;
  Triangles(texture, vertices, indices, kept);
  batch.material = previous;
}

void Painter::Stretched(const Sprite& sprite, const Rect& rect, Color color) {
  // The opaque cover is used only when the tint and the colour together leave full alpha and
  // nothing is added to the background. A tint alpha of 0.5 with a colour alpha of 1 falls back to
  // the ordinary cover.
  const bool isOpaque = tint.a * color.a >= 1 && !additive && !sprite.coverWhenOpaque.empty();
  const std::vector<Rect>& parts = isOpaque ? sprite.coverWhenOpaque : sprite.cover;
  // Without a cover, or where filtering could show texels outside it, the full rectangle is drawn.
  if (parts.empty() || !CoverHolds(sprite, rect)) return Quad(sprite.texture.get(), rect, sprite.uv, color);
  patches.clear();
  // The same fractions are cut from the rectangle and from its texture area, so the parts line up
  // with the undivided picture.
  for (const Rect& part : parts) patches.push_back({rect.Part(part), sprite.uv.Part(part)});
  Patches(sprite.texture.get(), patches, color);
}

void Painter::Stretched(const Sprite& sprite, const Rect& rect, std::span<const Place> places) {
  const Run run{&sprite, rect, places.size()};
  Stretched({&run, 1}, places);
}

// Takes runs and places off the front together, keeping their order. The runs' counts must not add
// up to more than the places given.
void Painter::Stretched(std::span<const Run> runs, std::span<const Place> places) {
  const auto hasCover = [](const Run& run) {
    return !run.sprite->cover.empty() || !run.sprite->coverWhenOpaque.empty();
  };
  while (!runs.empty()) {
    const Run& first = runs.front();
    size_t together = 1;
    size_t count = first.places;
    if (hasCover(first)) {
      // Whether a cover holds depends on each place's scale and colour.
      const Affine kept = toWorld;
      for (const Place& place : places.first(count)) {
        // The transform has to be the painter's own here, because both the cover test and the
        // patches read it; it is put back after the loop.
        SetTransform(place.transform);
        Stretched(*first.sprite, first.rect, place.color);
      }
      toWorld = kept;
    } else {
      // Gathers following runs while they share the texture and have no cover. Runs of 3 and 2
      // places on one texture, then one with a cover, give 5 places drawn together and then the
      // last run place by place.
      for (; together < runs.size() && runs[together].sprite->texture == first.sprite->texture &&
             !hasCover(runs[together]);
           ++together) {
        count += runs[together].places;
      }
      StretchedTogether(runs.first(together), places.first(count));
    }
    runs = runs.subspan(together);
    places = places.subspan(count);
  }
}

// As Quads would, but a place's four corners share its colour, which is premultiplied once, and a place that
// is out of view writes nothing.
void Painter::StretchedTogether(std::span<const Run> runs, std::span<const Place> places) {
  const Rect visible = batch.material.clip.value_or(batch.view);
  BatchList<Batch::Vertex>& into = VertexList();
  const size_t base = into.size();
  Batch::Vertex* next = into.Grow(4 * places.size());  // Room for all, given back at the end.
  bool seeThrough = false;
  // Neighbours often share a colour; comparing its bits is quicker, and premultiplies no differently.
  Color lastColor = places.empty() ? Color() : places.front().color;
  auto color = Premultiplied(lastColor * tint, additive);
  // Carries on from one run to the next without a reset, as the runs divide the places in order.
  const Place* place = places.data();
  for (const Run& run : runs) {
    // Made once for a run for the sake of their texture coordinates; the positions come from the
    // place's transform.
    const std::array<Vertex, 4> corners = Corners(run.rect, run.sprite->uv);
    for (const Place* end = place + run.places; place != end; ++place) {
      const std::array<Vec2, 4> world = WorldCorners(place->transform, run.rect);
      if (!BoundsOf(world).Overlaps(visible)) continue;
      if (!SameBytes(place->color, lastColor)) {
        lastColor = place->color;
        color = Premultiplied(lastColor * tint, additive);
      }
      for (size_t i = 0; i < corners.size(); ++i) *next++ = {world[i], corners[i].uv, color};
      seeThrough |= color[3] != 255;
    }
  }
  into.Shrink(static_cast<size_t>(next - into.data()));
  // The runs share a texture, so the first one's serves for all; there must be at least one run.
  JoinQuads(runs.front().sprite->texture.get(), into, base, seeThrough);
}

// Each is transform.Point(corner) + offset, as AddVertices makes it, with the products that corners share
// made once.
std::array<Vec2, 4> Painter::WorldCorners(const Affine& transform, const Rect& rect) const {
  // Each product serves two corners, so four are made in place of eight.
  const Vec2 left = transform.xAxis * rect.min.x;
  const Vec2 right = transform.xAxis * rect.max.x;
  const Vec2 bottom = transform.yAxis * rect.min.y;
  const Vec2 top = transform.yAxis * rect.max.y;
  const Vec2 origin = transform.origin;
  return {origin + (left + bottom) + offset, origin + (right + bottom) + offset,
          origin + (right + top) + offset, origin + (left + top) + offset};
}

bool Painter::CoverHolds(const Sprite& sprite, const Rect& rect) const {
  if (!sprite.texture || sprite.texture->Detail() < kLeastDetailForCover) return false;
  const Texture& texture = *sprite.texture;
  // The texels that were actually decoded: a texture kept at half detail has half as many along
  // each side.
  const Vec2 texels = sprite.uv.Size() * Vec2(texture.Width(), texture.Height()) * texture.Detail();
  const Vec2 scale(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
  // The axes' lengths leave rotation out, and the absolute size lets a flipped rectangle be
  // measured too.
  const Vec2 pixels = glm::abs(rect.Size()) * scale * batch.pixelsPerUnit;
  // Both directions must pass. A sprite 100 texels wide holds at 80 pixels, where the limit is
  // exactly 100, but not at 79, where it is 98.75.
  return texels.x <= pixels.x * kMostTexelsForCover && texels.y <= pixels.y * kMostTexelsForCover;
}

void Painter::Sliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel) {
  NineSlice(sprite, rect, unitsPerPixel, false);
}

void Painter::Tiled(const Sprite& sprite, const Rect& rect, float unitsPerPixel) {
  NineSlice(sprite, rect, unitsPerPixel, true);
}

void Painter::NineSlice(const Sprite& sprite, const Rect& rect, float unitsPerPixel, bool tiled) {
  // Nothing is drawn for an empty or flipped rectangle, so the strips below have a positive length
  // to divide.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const Border& border = sprite.border;
  const SliceAxis columns{rect.min.x, rect.max.x, sprite.size.x, border.left, border.right};
  const SliceAxis rows{rect.min.y, rect.max.y, sprite.size.y, border.bottom, border.top};
  patches.clear();
  // Pairs each strip of rows with each of columns: at most nine patches when stretched, more when
  // tiled. The list is shared, so it is cleared first and drawn before anything else can refill
  // it.
  ForEachStrip(rows, unitsPerPixel, tiled, [&](const Strip& y) {
    ForEachStrip(columns, unitsPerPixel, tiled, [&](const Strip& x) {
      patches.push_back(
          {{{x.from, y.from}, {x.to, y.to}},
           {sprite.uv.At({x.spriteFrom, y.spriteFrom}), sprite.uv.At({x.spriteTo, y.spriteTo})}});
    });
  });
  Patches(sprite.texture.get(), patches);
}

void Painter::PatternMesh(const Sprite& pattern, float span, const Sprite& pieces,
                          std::span<const Vertex> vertices, std::span<const int> indices,
                          KeptTriangles* kept) {
  const Material previous = batch.material;
  // Must come before Triangles, because it sends the vertices to the pattern's own list.
  batch.material.shading = Shading::Pattern;
  batch.material.fullResolution = true;  // Its shader reads neither picture's reduced copies.
  batch.material.secondTexture = pieces.texture.get();
  // The span goes in as its inverse, so with a span of 4 a `uv` of 8 becomes 2 copies; it must not
  // be zero.
  batch.material.parameters = {CornerAndSize(pattern.uv), CornerAndSize(pieces.uv), {1 / span}};
  Triangles(pattern.texture.get(), vertices, indices, kept);
  // Triangles that were drawn, not dropped as off screen, need their places in the pieces.
  if (batch.patternVertices.size() > batch.pieceUvs.size()) {
    // One entry for each vertex, in the same order, so the two lists stay equally long and one
    // index fits both. Triangles dropped as off screen leave the lengths equal, and nothing is
    // added for them.
    for (const Vertex& vertex : vertices) batch.pieceUvs.push_back(vertex.uv2);
  }
  // Later drawing would otherwise go on using the pattern's shading and its vertex list.
  batch.material = previous;
}

void Painter::BlurScreen(float radius) {
  Material blur;
  blur.shading = Shading::Blur;
  blur.parameters[0][0] = radius;
  // Added directly as a command of its own, after those so far. The batch's material is left
  // alone, so later drawing keeps its settings.
  batch.commands.push_back({blur});
}

}  // namespace tilenook
