#pragma once

#include <memory>

#include "board/field/item_color.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace tilenook {

// Shows an item colour on whatever its node draws: as a tint, or with a list of sprites by swapping them.
class SetSpriteColor final : public Component {
 public:
  using Sprites = OrderedMap<ItemColor, SpriteRef>;

  SetSpriteColor() = default;
  // Shared by every copy of a template, which never changes it.
  explicit SetSpriteColor(std::shared_ptr<const Sprites> sprites) : sprites(std::move(sprites)) {}

  // Sets every one on and under a node, hidden ones included, and leaves their alpha alone.
  static void RepaintAll(Node& root, ItemColor itemColor);

  void SetColor(ItemColor itemColor, bool changeAlpha = false);
  // Null when it has none for that colour.
  SpriteRef GetSprite(ItemColor itemColor) const;

 private:
  std::shared_ptr<const Sprites> sprites;  // none tints instead
};

}  // namespace tilenook
