#include "content/effects/debris.h"

#include "board/field/i_slot_content.h"
#include "content/effects/effect_kit.h"
#include "content/effects/i_effect.h"

namespace tilenook {

void Scatter(const std::vector<Debris>& debris, const ISlotContent& source) {
  if (debris.empty()) return;
  Node& node = Node::Create("Debris", [&](Node& effect) {
    EffectKit::MakeParticleEffect(effect);
    for (Debris pieces : debris) {
      if (pieces.colors.empty()) pieces.colors = {EffectKit::TintOf(source.GetColor())};
      ParticleSystem& particles = EffectKit::AddParticles(effect, EffectKit::Pieces(pieces));
      if (source.Is<IMultiSlot>()) particles.spec.area *= 2.5f;
    }
  });
  const Node* center = source.GetNode().Find("Center");
  node.SetPosition((center ? *center : source.GetNode()).Position());
  node.Require<IEffect>().Play();
}

}  // namespace tilenook
