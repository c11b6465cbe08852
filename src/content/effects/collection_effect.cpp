/*
 * Takes the picture of a collected item and holds up the judging of goals while it flies. SetItem
 * chooses the sprite and SetIcon fits it; Launch then takes a locker that Reach gives back.
 */
#include "content/effects/collection_effect.h"

#include "board/field/i_slot_content.h"
#include "board/field/sprite_helper.h"
#include "content/effects/set_sprite_color.h"

namespace tilenook {

void CollectionEffect::SetItem(const ISlotContent& item, ItemColor color) {
  if (const Node* picture = item.GetNode().Find("Icon")) {
    const auto* colors = picture->Get<SetSpriteColor>();
    if (colors && ItemColorUtils::IsPhysicalColor(color)) {
      SetIcon(colors->GetSprite(color));
    } else {
      const auto& renderer = picture->Require<SpriteRenderer>();
      SetIcon(renderer.sprite);
      icon->color = renderer.color;
    }
  } else if (const auto* helper = item.GetNode().GetInChildren<SpriteHelper>(); helper && getSpriteFromChip) {
    SetIcon(helper->Renderer().sprite);
  }
}

void CollectionEffect::SetIcon(const SpriteRef& sprite) {
  if (!sprite) return;
  if (icon->sprite) {
    // Uses the old sprite's size, so it must come before the replacement. A 4 by 2 picture in a 2
    // by 2 box gets min(0.5, 1), half the scale.
    const Vec2 fit = icon->sprite->size / sprite->size;
    icon->GetNode().SetLocalScale(icon->GetNode().LocalScale() * std::min(fit.x, fit.y));
  }
  if (getSpriteFromChip) icon->sprite = sprite;
}

void CollectionEffect::Launch() {
  ISlotContent::targetCollectionLockers.Add(*this);
  NodeEffect::Launch();
}

void CollectionEffect::Reach() {
  NodeEffect::Reach();
  ISlotContent::targetCollectionLockers.Remove(*this);
}

}  // namespace tilenook
