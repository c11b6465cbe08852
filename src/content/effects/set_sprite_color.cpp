/*
 * Gives an item colour to a node and what is under it. RepaintAll passes the colour to each
 * SetSpriteColor, which tints its node's Drawable when it has no sprites and otherwise swaps the
 * picture of the renderer, image or particle system there.
 */
#include "content/effects/set_sprite_color.h"

#include "board/kit/utils.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace tilenook {

void SetSpriteColor::RepaintAll(Node& root, ItemColor itemColor) {
  root.ForEachInChildren<SetSpriteColor>([&](SetSpriteColor& part) { part.SetColor(itemColor); },
                                         Search::All);
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
  if (!sprites || sprites->empty()) {
    auto& target = GetNode().Require<Drawable>();
    const Color tint = RealColors::Get(itemColor);
    // By default the present alpha stays, so repainting a half-faded part does not make it opaque.
    target.SetColor(changeAlpha ? tint : tint.WithAlpha(target.Alpha()));
  } else if (const SpriteRef sprite = GetSprite(itemColor)) {
    // A colour without a sprite does not get here, so the old picture stays.
    if (auto* renderer = GetNode().Get<SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = GetNode().Get<Image>()) image->sprite = sprite;
    if (auto* particles = GetNode().Get<ParticleSystem>()) particles->sprite = sprite;
  }
}

SpriteRef SetSpriteColor::GetSprite(ItemColor itemColor) const {
  return sprites ? Utils::Get(*sprites, itemColor) : nullptr;
}

}  // namespace tilenook
