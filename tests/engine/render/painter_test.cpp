/*
 * Checks that drawing many places, runs or cuts in a single call fills a Batch exactly as the same
 * drawing done piece by piece. Each test starts two batches from EmptyBatch, gives both painters
 * the same settings, draws the long way into one and the short way into the other, and hands both
 * to ExpectSameBatch. The long way serves as the expected result, so the tests need hardly any
 * numbers of their own.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/pixels.h"

namespace tilenook {
namespace {

// A view of 4 by 4 world units at 100 pixels to the unit.
Batch EmptyBatch() {
  Batch batch;
  batch.view = {{-2, -2}, {2, 2}};
  batch.pixelsPerUnit = 100;
  return batch;
}

// Vertices are compared byte for byte, so a rounding difference in the last bit of a coordinate
// already fails. The sizes are asserted first because the memcmp and the loop read as many
// elements as the expected batch holds.
void ExpectSameBatch(const Batch& expected, const Batch& actual) {
  ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
  EXPECT_EQ(std::memcmp(actual.vertices.data(), expected.vertices.data(),
                        expected.vertices.size() * sizeof(Batch::Vertex)),
            0);
  EXPECT_EQ(actual.indices, expected.indices);
  ASSERT_EQ(actual.commands.size(), expected.commands.size());
  for (size_t i = 0; i < expected.commands.size(); ++i) {
    EXPECT_EQ(actual.commands[i].material, expected.commands[i].material);
    EXPECT_EQ(actual.commands[i].firstIndex, expected.commands[i].firstIndex);
    EXPECT_EQ(actual.commands[i].indexCount, expected.commands[i].indexCount);
    EXPECT_EQ(actual.commands[i].seeThrough, expected.commands[i].seeThrough);
    EXPECT_EQ(actual.commands[i].shownSmall, expected.commands[i].shownSmall);
  }
}

// Places in view and out of it, turned, squashed and see-through, as a burst of particles has them.
const std::vector<Painter::Place> kPlaces = {
    {Affine::From({0.5f, -0.25f}, 30, {1, 0.5f}), Color::White()},
    {Affine::From({9, 9}, 0, {1, 1}), Color::White()},
    {Affine::From({-1, 1}, 200, {0.3f, -0.2f}), Color{1, 0.5f, 0.25f, 0.6f}},
    {Affine::From({1.9f, 1.9f}, 45, {2, 2}), Color{0, 0, 1, 1}},
};

TEST(Painter, PlacesDrawTheSameTrianglesAsOneStretchAfterAnother) {
  Sprite plain = *SpriteOf(Bitmap(100, 100, kRed));
  Sprite covered = plain;
  // The lower half and the upper right quarter, as fractions of the picture from its lower left
  // corner, so that one place needs more than a single rectangle.
  covered.cover = {{{0, 0}, {1, 0.5f}}, {{0.5f, 0.5f}, {1, 1}}};
  for (const Sprite* sprite : {&plain, &covered}) {
    for (const bool additive : {false, true}) {
      const Rect rect{-sprite->pivot, 1.0f - sprite->pivot};
      const Color tint{1, 1, 1, 0.8f};
      Batch oneByOne = EmptyBatch();
      Painter each(oneByOne, {}, tint, additive);
      each.SetWorldOffset({0.1f, 0});
      for (const Painter::Place& place : kPlaces) {
        each.SetTransform(place.transform);
        each.Stretched(*sprite, rect, place.color);
      }
      Batch together = EmptyBatch();
      Painter all(together, {}, tint, additive);
      all.SetWorldOffset({0.1f, 0});
      all.Stretched(*sprite, rect, kPlaces);

      // A failure is reported from inside ExpectSameBatch, which every case goes through, so the
      // trace has to tell which case it was.
      SCOPED_TRACE(testing::Message() << "cover " << !sprite->cover.empty() << ", additive " << additive);
      ExpectSameBatch(oneByOne, together);
      if (sprite->cover.empty()) EXPECT_EQ(together.indices.size(), 3 * 6u);  // one place is out of view
    }
  }
}

// Two parts of one texture, a covered picture between them and a part again: the first two go to the batch
// together.
TEST(Painter, RunsDrawTheSameTrianglesAsOneStretchOfPlacesAfterAnother) {
  Sprite left = *SpriteOf(Bitmap(100, 100, kRed));
  left.uv = {{0, 0}, {0.5f, 1}};
  Sprite right = left;
  right.uv = {{0.5f, 0}, {1, 1}};
  right.pivot = {0, 0};
  Sprite covered = *SpriteOf(Bitmap(100, 100, kRed));
  covered.cover = {{{0, 0}, {1, 0.5f}}};
  // The counts 1, 2, 1 and 0 use up the four places in order. The second run gets the place out of
  // view and the one after it, and the last run has none to draw.
  const std::vector<Painter::Run> runs = {{&left, {-left.pivot, 1.0f - left.pivot}, 1},
                                          {&right, {{0, 0}, {2, 1}}, 2},
                                          {&covered, {-covered.pivot, 1.0f - covered.pivot}, 1},
                                          {&left, {-left.pivot, 1.0f - left.pivot}, 0}};
  Batch oneByOne = EmptyBatch();
  Painter each(oneByOne, {}, Color{1, 1, 1, 0.8f}, false);
  std::span<const Painter::Place> places = kPlaces;
  for (const Painter::Run& run : runs) {
    each.Stretched(*run.sprite, run.rect, places.first(run.places));
    // Moves on to the next run's places, a split that the single call below has to make by itself.
    places = places.subspan(run.places);
  }
  Batch together = EmptyBatch();
  Painter all(together, {}, Color{1, 1, 1, 0.8f}, false);
  all.Stretched(runs, kPlaces);
  ExpectSameBatch(oneByOne, together);
}

// A ribbon that fades along its length, in view and turned, and one out of view.
TEST(Painter, RibbonDrawsTheSameTrianglesAsItsCutsWouldAsTriangles) {
  const Sprite dot = *SpriteOf(Bitmap(100, 100, kRed));
  struct Case {
    Affine transform;
    bool additive;
  };
  for (const Case& drawn : {Case{{}, false}, Case{Affine::From({0.5f, -0.25f}, 30, {1, 0.5f}), true},
                            Case{Affine::From({9, 9}, 0, {1, 1}), false}}) {
    // Colour and u change separately: alpha rises between the first two cuts while u stays at 0.5,
    // neither changes between the middle two, and both change towards the last.
    const std::vector<Painter::Cut> cuts = {{{-1, 0}, {-1, 0.5f}, 0.5f, Color{1, 1, 1, 0.25f}},
                                            {{0, 0}, {0, 0.5f}, 0.5f, Color{1, 1, 1, 0.5f}},
                                            {{0.5f, 0.1f}, {0.4f, 0.6f}, 0.5f, Color{1, 1, 1, 0.5f}},
                                            {{1, 0.2f}, {0.9f, 0.7f}, 1, Color::White()}};
    std::vector<Vertex> vertices;
    for (const Painter::Cut& cut : cuts) {
      // Cut i becomes vertices 2i and 2i + 1, its from at v = 0 and its to at v = 1.
      vertices.push_back({cut.from, {cut.u, 0}, cut.color});
      vertices.push_back({cut.to, {cut.u, 1}, cut.color});
    }
    // Two triangles join each pair of neighbouring cuts: 0, 1, 2 and 1, 3, 2 for the first pair,
    // then the same raised by 2, which makes 18 indices for four cuts. Their order counts, as the
    // index lists are compared element by element.
    const std::vector<int> indices = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    Batch asTriangles = EmptyBatch();
    Painter triangles(asTriangles, drawn.transform, Color{1, 0.5f, 1, 0.8f}, drawn.additive);
    triangles.SetWorldOffset({0.1f, 0});
    triangles.Triangles(dot.texture.get(), vertices, indices);
    Batch asRibbon = EmptyBatch();
    Painter ribbon(asRibbon, drawn.transform, Color{1, 0.5f, 1, 0.8f}, drawn.additive);
    ribbon.SetWorldOffset({0.1f, 0});
    ribbon.Ribbon(dot.texture.get(), cuts);
    ExpectSameBatch(asTriangles, asRibbon);
  }
}

}  // namespace
}  // namespace tilenook
