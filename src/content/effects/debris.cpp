/*
 * Turns a list of debris into one short-lived effect node at the broken content. The first
 * overload picks the point and spread, and the second builds, places and then plays the effect.
 */
#include "content/effects/debris.h"

#include "board/field/i_slot_content.h"
#include "content/effects/effect_kit.h"
#include "content/effects/i_effect.h"

namespace tilenook {

void Scatter(const std::vector<Debris>& debris, const ISlotContent& source) {
  const Node* center = source.GetNode().Find("Center");
  Scatter(debris, source, (center ? *center : source.GetNode()).Position(),
          source.Is<IMultiSlot>() ? 2.5f : 1);
}

void Scatter(const std::vector<Debris>& debris, const ISlotContent& source, Vec2 point, float spread) {
  if (debris.empty()) return;
  Node& node = Node::Create("Debris", [&](Node& effect) {
    EffectKit::MakeParticleEffect(effect);
    for (Debris pieces : debris) {
      // Works on the loop's own copy, so one content's tint never ends up in the caller's list.
      if (pieces.colors.empty()) pieces.colors = {EffectKit::TintOf(source.GetColor())};
      EffectKit::AddParticles(effect, EffectKit::Pieces(pieces)).spec.area *= spread;
    }
  });
  node.SetPosition(point);
  node.Require<IEffect>().Play();
}

}  // namespace tilenook
