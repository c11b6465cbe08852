/*
 * Builds sprites from an atlas's JSON description. The pages are loaded first, through the
 * caller's function, so this code need not know where they come from; then each sprite takes its
 * page by index. A page without a texture or a sprite that does not fit its page throws, so the
 * caller gets no partial list.
 */
#include "engine/storage/sprite_atlas.h"

#include <array>
#include <stdexcept>

#include "engine/storage/json_io.h"

namespace tilenook {
namespace {

Vec2 ReadPair(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// A sprite has one polygon, so separate pieces are joined by edges that are walked there and back and
// enclose nothing.
std::vector<Vec2> ReadOutline(const Json& polygons, const Sprite& sprite, Vec2 pixels) {
  std::vector<Vec2> outline;
  for (const Json& polygon : polygons) {
    const size_t first = outline.size();
    // Coordinates come as x, y, x, y, and a lone last number is ignored. In a sprite of 100 by 50
    // pixels, (25, 10) becomes the share (0.25, 0.8), as y turns upwards; from a pivot of (0.5,
    // 0.5) that is (-0.25, 0.3) of the size.
    for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
      const Vec2 share(polygon.at(i).get<float>() / pixels.x, 1 - polygon.at(i + 1).get<float>() / pixels.y);
      outline.push_back((share - sprite.pivot) * sprite.size / kPixelsPerUnit);
    }
    // Pieces a b c and d e f give a b c a d e f d a: each piece is closed, and the walk returns to
    // the very first point before the next one.
    outline.push_back(outline.at(first));
    if (first > 0) outline.push_back(outline.front());
  }
  return outline;
}

// Boxes of pixels with y down, as fractions of the sprite with y up.
std::vector<Rect> ReadCover(const Json& sprite, const char* key, int width, int height) {
  std::vector<Rect> cover;
  if (!sprite.contains(key)) return cover;
  const Vec2 pixels(width, height);
  for (const Json& box : sprite.at(key)) {
    const auto [x, y, boxWidth, boxHeight] = box.get<std::array<int, 4>>();
    // Comparing with what is left of the width, rather than adding x and boxWidth, keeps huge
    // numbers from overflowing.
    if (x < 0 || y < 0 || boxWidth <= 0 || boxHeight <= 0 || boxWidth > width - x || boxHeight > height - y)
      throw std::runtime_error("The cover of " + sprite.at("name").get<std::string>() + " lies outside it");
    // In a sprite of 10 by 20 pixels, the box 2, 3, 4, 5 spans from (0.2, 0.6) to (0.6, 0.85).
    cover.push_back({Vec2(x, height - y - boxHeight) / pixels, Vec2(x + boxWidth, height - y) / pixels});
  }
  return cover;
}

SpriteRef ReadSprite(const Json& json, const std::vector<TextureRef>& pages) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->name = json.at("name").get<std::string>();
  sprite->texture = pages.at(ValueOf<int>(json.at("page")));

  const auto rect = ValueOf<std::vector<int>>(json.at("rect"));
  const auto [x, y, width, height] = std::array{rect.at(0), rect.at(1), rect.at(2), rect.at(3)};
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > sprite->texture->Width() - x ||
      height > sprite->texture->Height() - y) {
    throw std::runtime_error("The sprite " + sprite->name + " lies outside its page");
  }
  sprite->uv = sprite->texture->Uv(x, y, width, height);
  sprite->size = ReadPair(json.at("size"));
  sprite->pivot = ReadPair(json.at("pivot"));
  const auto [left, top, right, bottom] = json.at("border").get<std::array<float, 4>>();
  sprite->border = {left, top, right, bottom};
  // Needs the size and the pivot that are set above.
  sprite->outline = ReadOutline(json.at("outline"), *sprite, Vec2(width, height));
  sprite->cover = ReadCover(json, "cover", width, height);
  sprite->coverWhenOpaque = ReadCover(json, "coverWhenOpaque", width, height);
  return sprite;
}

}  // namespace

std::vector<SpriteRef> ReadSpriteAtlas(std::string_view description,
                                       const std::function<TextureRef(const std::string& file)>& loadPage) {
  const Json json = ParseJson(description);
  std::vector<TextureRef> pages;
  for (const Json& page : json.at("pages")) {
    const auto file = page.at("file").get<std::string>();
    pages.push_back(loadPage(file));
    if (!pages.back()) throw std::runtime_error("The page " + file + " is not a usable PNG");
  }
  std::vector<SpriteRef> sprites;
  for (const Json& sprite : json.at("sprites")) sprites.push_back(ReadSprite(sprite, pages));
  return sprites;
}

}  // namespace tilenook
