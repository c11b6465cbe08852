/*
 * Draws a sprite into the node's rectangle, whole or in part. Draw settles the sprite and the
 * rectangle first and then takes one route: a partial round fill becomes a fan of triangles, and
 * the rest becomes tiles, nine slices or a single quad over the filled part. A default sprite
 * stands in for a missing one, so the later steps need no null checks.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"

namespace tilenook {
namespace {

// The part that a straight fill shows, in fractions of the whole.
Rect FilledPart(ImageFill fill, float amount) {
  switch (fill) {
    case ImageFill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case ImageFill::FromBottom: return {{0, 0}, {1, amount}};
    case ImageFill::FromTop: return {{0, 1 - amount}, {1, 1}};
    // Serves FromLeft, and also the round fills once they are full, where an amount of 1 gives the
    // whole rectangle.
    default: return {{0, 0}, {amount, 1}};
  }
}

// A fan around the centre, with a vertex every eighth of a turn so that it reaches into the corners.
void DrawSector(Painter& painter, const Sprite& sprite, const Rect& rect, float degrees) {
  constexpr float kStep = 45;
  std::vector<Vertex> vertices{{rect.Center(), sprite.uv.Center()}};
  std::vector<int> indices;
  // MoveTowards stops at the final angle, so the last step may be shorter. For -100 degrees the
  // loop runs to 3 and gives 0, -45, -90 and -100: four vertices on the edge and three triangles.
  for (int i = 0; i <= CeilToInt(std::abs(degrees) / kStep); ++i) {
    const Vec2 direction = DirectionOf(90 + MoveTowards(0.0f, degrees, static_cast<float>(i) * kStep));
    // Dividing by the larger component pushes the point from a circle out to the edge of the unit
    // square: at 45 degrees it lands on (1, 1), the corner. As a fraction it serves both the
    // rectangle and the uv.
    const Vec2 onEdge =
        Anchor::kCenter + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    vertices.push_back({rect.At(onEdge), sprite.uv.At(onEdge)});
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  painter.Triangles(sprite.texture.get(), vertices, indices);
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->size);
}

Rect Image::DrawnRect(const Sprite& shown) const {
  const Rect rect = LocalBounds();
  if (mode != ImageMode::KeepAspect || shown.size.x <= 0 || shown.size.y <= 0) return rect;
  const Vec2 ratio = rect.Size() / shown.size;
  const Vec2 size = shown.size * std::min(ratio.x, ratio.y);
  // The pivot shares out the space left over. A 100 x 50 sprite in a 200 x 200 rectangle is drawn
  // 200 x 100, and a pivot of 0.5 leaves 50 below and 50 above.
  const Vec2 corner = rect.min + (rect.Size() - size) * GetRect().Pivot();
  return {corner, corner + size};
}

void Image::Draw(Painter& painter) {
  static const Sprite kPlain;
  const SpriteRef& chosen = overrideSprite ? overrideSprite : sprite;
  const Sprite& shown = chosen ? *chosen : kPlain;
  const Rect rect = DrawnRect(shown);
  const float amount = Clamp01(fillAmount);
  if (!(amount > 0) || rect.Width() <= 0 || rect.Height() <= 0) return;

  if (amount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise)) {
    DrawSector(painter, shown, rect, amount * (fill == ImageFill::Clockwise ? -360.0f : 360.0f));
    return;
  }
  const Rect part = FilledPart(fill, amount);
  if (chosen && mode == ImageMode::Tiled) {
    painter.Tiled(shown, rect.Part(part), borderScale);
  } else if (mode == ImageMode::Stretch && !shown.border.IsEmpty()) {
    painter.Sliced(shown, rect.Part(part), borderScale);
  } else {
    // The uv is cut by the same fractions as the rectangle; otherwise a partial fill would squeeze
    // the whole sprite into the smaller part.
    painter.Quad(shown.texture.get(), rect.Part(part), shown.uv.Part(part));
  }
}

}  // namespace tilenook
