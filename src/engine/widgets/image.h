#pragma once

#include <utility>

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace tilenook {

// How a sprite covers the rectangle. Stretch leaves the border of a nine-slice sprite as it is.
enum class ImageMode { Stretch, KeepAspect, Tiled };

// Where a partly filled image starts. The round fills start at the top.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// Shows a sprite, or its plain colour when it has none. A GrayscaleEffect or ShimmerEffect on the same
// node applies to it.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(SpriteRef sprite, ImageMode mode = ImageMode::Stretch)
      : sprite(std::move(sprite)), mode(mode) {}
  explicit Image(Color plainColor) { color = plainColor; }

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();
  void Draw(Painter& painter) override;

  SpriteRef sprite;
  SpriteRef overrideSprite;  // Shown instead while set, as by a pressed button.
  ImageMode mode = ImageMode::Stretch;
  float borderScale = 1;  // Of the nine-slice border, and of tiles.
  // Below 1 only that part shows. A nine-slice sprite is drawn shorter and so keeps its round ends.
  float fillAmount = 1;
  ImageFill fill = ImageFill::FromLeft;

 private:
  Rect DrawnRect(const Sprite& shown) const;
};

}  // namespace tilenook
