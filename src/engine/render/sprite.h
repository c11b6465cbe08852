#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace tilenook {

inline constexpr float kPixelsPerUnit = 100;

// The margins of a nine-slice sprite that keep their size when it is stretched, in pixels.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool IsEmpty() const { return left + top + right + bottom <= 0; }
  bool operator==(const Border&) const = default;
};

struct Sprite;
// Null stands for "no picture".
using SpriteRef = std::shared_ptr<const Sprite>;

// A named region of a texture.
struct Sprite {
  // The whole texture, with the pivot in the centre; null for a null texture.
  static SpriteRef FromTexture(TextureRef texture, std::string name = {});

  // The sprite's rectangle around its pivot, in world units.
  Rect Bounds() const;

  std::string name;
  TextureRef texture;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size;  // In pixels of the reference screen, whatever the density of the texture.
  Vec2 pivot{0.5f, 0.5f};
  Border border;
  std::vector<Vec2>
      outline;  // A polygon around the visible part, in world units from the pivot; may be empty.
  // Parts, in fractions of the sprite with y up, outside which every pixel is transparent; they leave a
  // margin for filtering down to half the detail. Empty: the whole sprite is drawn.
  std::vector<Rect> cover;
  // The same, less what the game always draws opaque over the sprite while the sprite is opaque, as a room's
  // piece over its shadow. Empty: as `cover`.
  std::vector<Rect> coverWhenOpaque;
};

}  // namespace tilenook
