#include "engine/text/glyph_atlas.h"

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/core/lists.h"

namespace tilenook::GlyphAtlas {
namespace {

constexpr std::array kRasterSizes{12, 16, 22, 30, 40, 54, 72, 96, 128, 176, 240, 320};
constexpr float kOversampling = 1.4f;
constexpr float kMaxExtraPixels = 20;  // large letters look sharp without much of it
constexpr int kPageSize = 1024;
constexpr int kMaxPages = 6;
// At a change of scene, the shared pages start afresh once they are more than these: they then mostly hold
// the glyphs of texts that the scenes before showed.
constexpr int kSharedPagesKeptAcrossScenes = 2;
constexpr int kGrowthStepsPerPixel = 4;
constexpr float kMaxGrowth = 0.5f;
// A scale tween asks for every raster size on its way, and a large outlined glyph takes a good part of a
// frame to make. So once a frame has made about this much, in raster pixels times pixels of growth, a
// resizing text's glyph that has a picture at another size shows that one, and has its own made in a later
// frame.
constexpr int kWorkPerFrame = 128 * 128 * 8;

// A font, a glyph, a raster size and the growth in steps.
using Key = std::tuple<const Font*, int, int, int>;

// Pictures, and the pages that they fill shelf by shelf, left to right.
struct Shelves {
  std::map<Key, Picture> pictures;
  std::vector<TextureRef> pages;
  int x = 0;
  int y = 0;
  int shelfHeight = 0;
};

struct Atlas {
  std::set<FontRef> fonts;  // kept alive, so that no other font takes the address in a key
  Shelves shared;
  Shelves ahead;
  // Rasterised ahead, each until it is first packed: a font, a glyph and a raster size.
  std::map<std::tuple<const Font*, int, int>, Coverage> shapes;

  Shelves& operator[](Pages which) { return which == Pages::Ahead ? ahead : shared; }
};

Atlas atlas;
int generation = 0;
int64_t lastUsedFrame = 0;
int workThisFrame = 0;
bool sceneChanged = false;

// At the first call of a frame a full atlas starts afresh, never later, as quads already batched point into
// it.
void StartFrame() {
  const bool newFrame = std::exchange(lastUsedFrame, Time::FrameCount()) != Time::FrameCount();
  if (!newFrame) return;
  workThisFrame = 0;
  const bool afterSceneChange = std::exchange(sceneChanged, false);
  if (Count(atlas.shared.pages) > kMaxPages || Count(atlas.ahead.pages) > kMaxPages) {
    atlas = {};
    ++generation;
  } else if (afterSceneChange && Count(atlas.shared.pages) > kSharedPagesKeptAcrossScenes) {
    // What was made ahead is for texts of the new scene.
    atlas.shared = {};
    ++generation;
  }
}

bool IsInterior(const Coverage& shape, int x, int y) {
  if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
  const auto full = [&](int dx, int dy) { return shape.values[(y + dy) * shape.width + x + dx] == 1; };
  return full(0, 0) && full(-1, 0) && full(1, 0) && full(0, -1) && full(0, 1);
}

// The part of a pixel's disc that can raise the grown shape: each neighbour that is at least as covered, and
// nearer to every pixel on its side, gives those pixels at least as much, so the disc spreads only along the
// axes away from such neighbours. Left out, it would change no value.
struct Spread {
  int left, right, top, bottom;  // in pixels from the middle, top being the row above
};

Spread SpreadOf(const Coverage& shape, int x, int y, int reach) {
  const float value = shape.values[y * shape.width + x];
  const auto covered = [&](int dx, int dy) {
    const int nx = x + dx;
    const int ny = y + dy;
    return nx >= 0 && ny >= 0 && nx < shape.width && ny < shape.height &&
           shape.values[ny * shape.width + nx] >= value;
  };
  return {covered(-1, 0) ? 0 : -reach, covered(1, 0) ? 0 : reach, covered(0, -1) ? 0 : -reach,
          covered(0, 1) ? 0 : reach};
}

// Stamps a disc on every pixel of the shape's edge. Unlike stroking the contours, this never minds
// contours that overlap or holes that close up.
Coverage Grown(const Coverage& shape, float radius) {
  const int reach = CeilToInt(radius);
  const int side = 2 * reach + 1;
  std::vector<float> disc;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) disc.push_back(radius - glm::length(Vec2(dx, dy)));
  }

  Coverage grown{shape.width + 2 * reach, shape.height + 2 * reach, shape.topLeft + Vec2(-reach, reach)};
  grown.values.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const float value = shape.values[y * shape.width + x];
      if (value <= 0) continue;
      if (IsInterior(shape, x, y)) {
        grown.values[(y + reach) * grown.width + x + reach] = 1;
      } else {
        const Spread spread = SpreadOf(shape, x, y, reach);
        for (int row = spread.top; row <= spread.bottom; ++row) {
          float* target = &grown.values[(y + reach + row) * grown.width + x + reach];
          const float* stamp = &disc[(reach + row) * side + reach];
          // A row is a few pixels long, too few for a vector loop's set-up to pay.
#pragma clang loop vectorize(disable) interleave(disable)
          for (int i = spread.left; i <= spread.right; ++i) target[i] = std::max(target[i], value + stamp[i]);
        }
      }
    }
  }
  return grown;
}

// Coverage as a byte, halves to even as RoundToInt would, but without a call for each pixel: the sum is
// exact in double, so truncating it rounds halves up, and a half that went up to an odd byte comes back.
uint8_t AlphaOf(float coverage) {
  const double scaled = Clamp01(coverage) * 255;
  auto rounded = static_cast<int>(scaled + 0.5);
  if (rounded - scaled == 0.5 && rounded % 2 == 1) --rounded;
  return static_cast<uint8_t>(rounded);
}

// White, with a clear pixel all round so that neighbours in the atlas do not bleed in.
Bitmap Framed(const Coverage& shape) {
  Bitmap bitmap(shape.width + 2, shape.height + 2);
  for (int y = 0; y < shape.height; ++y) {
    const float* coverage = &shape.values[static_cast<size_t>(y) * shape.width];
    Pixel* row = &bitmap.At(1, y + 1);
    for (int x = 0; x < shape.width; ++x) row[x] = {255, 255, 255, AlphaOf(coverage[x])};
  }
  return bitmap;
}

void MakeRoom(Shelves& shelves, int width, int height) {
  if (shelves.x + width > kPageSize) {
    shelves.x = 0;
    shelves.y += std::exchange(shelves.shelfHeight, 0);
  }
  if (shelves.pages.empty() || shelves.y + height > kPageSize) {
    shelves.pages.push_back(Texture::FilledFromTheTop(kPageSize, kPageSize));
    shelves.x = shelves.y = shelves.shelfHeight = 0;
  }
  shelves.shelfHeight = std::max(shelves.shelfHeight, height);
}

Picture Pack(Shelves& shelves, const Coverage& shape, int rasterSize) {
  Bitmap bitmap = Framed(shape);
  const int width = bitmap.width;
  const int height = bitmap.height;
  if (width > kPageSize || height > kPageSize) return {.rasterSize = rasterSize};
  MakeRoom(shelves, width, height);

  Texture& page = *shelves.pages.back();
  const int x = std::exchange(shelves.x, shelves.x + width);
  page.Write(x, shelves.y, std::move(bitmap));
  // The quad ends in the middle of the clear frame.
  const Vec2 halfPixel{0.5f};
  const Rect uv = page.Uv(x, shelves.y, width, height);
  const Vec2 corner = shape.topLeft - Vec2(0, shape.height);
  const auto em = static_cast<float>(rasterSize);
  return {&page,
          {uv.min + halfPixel / float{kPageSize}, uv.max - halfPixel / float{kPageSize}},
          {(corner - halfPixel) / em, (corner + Vec2(shape.width, shape.height) + halfPixel) / em},
          rasterSize};
}

Key KeyOf(const FontRef& font, int glyph, int rasterSize, float growth) {
  const int steps =
      RoundToInt(std::min(growth, kMaxGrowth) * static_cast<float>(rasterSize * kGrowthStepsPerPixel));
  return {font.get(), glyph, rasterSize, steps};
}

Coverage ShapeOf(const FontRef& font, int glyph, int rasterSize) {
  if (auto kept = atlas.shapes.extract({font.get(), glyph, rasterSize})) return std::move(kept.mapped());
  return font->Rasterize(glyph, rasterSize);
}

Picture Make(Shelves& shelves, const FontRef& font, const Key& key) {
  const auto [_, glyph, rasterSize, steps] = key;
  atlas.fonts.insert(font);
  const Coverage shape = ShapeOf(font, glyph, rasterSize);
  if (shape.values.empty()) return {.rasterSize = rasterSize};
  if (steps == 0) return Pack(shelves, shape, rasterSize);
  // An outlined text asks for the plain glyph right after the grown one: it comes from the same shape.
  if (const Key plain{font.get(), glyph, rasterSize, 0}; !shelves.pictures.contains(plain))
    shelves.pictures.emplace(plain, Pack(shelves, shape, rasterSize));
  return Pack(shelves, Grown(shape, static_cast<float>(steps) / kGrowthStepsPerPixel), rasterSize);
}

// The same glyph with the same growth in ems at the nearest raster size, preferring a larger one.
const Picture* StandIn(const Shelves& shelves, const Key& wanted) {
  const auto [font, glyph, rasterSize, steps] = wanted;
  const auto emsOfGrowth = [](int size, int growthSteps) {
    return static_cast<float>(growthSteps) / static_cast<float>(size);
  };
  const Picture* best = nullptr;
  int bestDistance = 0;
  for (auto it = shelves.pictures.lower_bound({font, glyph, 0, 0}); it != shelves.pictures.end(); ++it) {
    const auto [otherFont, otherGlyph, size, growthSteps] = it->first;
    if (otherFont != font || otherGlyph != glyph) break;
    // Both growths were rounded to whole steps.
    const float tolerance = 0.5f / static_cast<float>(size) + 0.5f / static_cast<float>(rasterSize);
    if (std::abs(emsOfGrowth(size, growthSteps) - emsOfGrowth(rasterSize, steps)) > tolerance) continue;
    const int distance = size >= rasterSize ? size - rasterSize : 2 * (rasterSize - size);
    if (!best || distance < bestDistance) {
      best = &it->second;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

int RasterSize(float pixelsPerEm) {
  const float wanted = std::min(pixelsPerEm * kOversampling, pixelsPerEm + kMaxExtraPixels);
  const auto size =
      std::ranges::lower_bound(kRasterSizes, wanted, {}, [](int s) { return static_cast<float>(s); });
  return size == kRasterSizes.end() ? kRasterSizes.back() : *size;
}

std::span<const int> RasterSizes(float fewestPixelsPerEm, float mostPixelsPerEm) {
  const auto first = std::ranges::find(kRasterSizes, RasterSize(fewestPixelsPerEm));
  const auto last = std::ranges::find(kRasterSizes, RasterSize(mostPixelsPerEm));
  return {first, last + 1};
}

void NoteSceneChange() { sceneChanged = true; }

int Generation() {
  StartFrame();
  return generation;
}

const Picture& Find(const FontRef& font, int glyph, int rasterSize, float growth, bool resizing,
                    Pages pages) {
  StartFrame();
  Shelves& shelves = atlas[pages];
  const Key key = KeyOf(font, glyph, rasterSize, growth);
  if (const auto found = shelves.pictures.find(key); found != shelves.pictures.end()) return found->second;

  const int steps = std::get<3>(key);
  const int work = rasterSize * rasterSize * (1 + steps / kGrowthStepsPerPixel);
  if (resizing && workThisFrame > 0 && workThisFrame + work > kWorkPerFrame) {
    if (const Picture* standIn = StandIn(shelves, key)) return *standIn;
  }
  workThisFrame += work;
  return shelves.pictures.emplace(key, Make(shelves, font, key)).first->second;
}

void MakeAhead(const FontRef& font, int glyph, int rasterSize, float growth) {
  StartFrame();
  Shelves& shelves = atlas.ahead;
  if (const Key key = KeyOf(font, glyph, rasterSize, growth); !shelves.pictures.contains(key))
    shelves.pictures.emplace(key, Make(shelves, font, key));
}

void RasteriseAhead(const FontRef& font, int glyph, int rasterSize) {
  StartFrame();
  const std::tuple key{font.get(), glyph, rasterSize};
  if (atlas.shared.pictures.contains(KeyOf(font, glyph, rasterSize, 0)) || atlas.shapes.contains(key)) return;
  atlas.fonts.insert(font);
  atlas.shapes.emplace(key, font->Rasterize(glyph, rasterSize));
}

}  // namespace tilenook::GlyphAtlas
