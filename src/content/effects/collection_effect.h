#pragma once

#include "content/effects/node_effect.h"
#include "engine/render/sprite_renderer.h"

namespace tilenook {

class ISlotContent;

// Carries a collected item's picture to its counter. The goals are not judged until it has landed.
class CollectionEffect : public NodeEffect {
 public:
  // Shows the item's child "Icon", or else its first sprite. A physical colour picks that colour's picture.
  void SetItem(const ISlotContent& item, ItemColor color = ItemColor::Unknown);
  // Fits the picture into the box of the one before.
  void SetIcon(const SpriteRef& sprite);
  void SetOrder(int order) const { icon->sortingOrder += order; }

  bool getSpriteFromChip = true;
  Ref<SpriteRenderer> icon;

 protected:
  void Launch() override;
  void Reach() override;
};

}  // namespace tilenook
