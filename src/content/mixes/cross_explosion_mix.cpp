/*
 * Clears lines from the mix's cell towards each of `sides`, widened by `offset`, and turns and
 * colours the effect to match.
 */
#include "content/mixes/cross_explosion_mix.h"

#include "content/effects/line_explosion_effect.h"
#include "content/power_ups/blast.h"
#include "engine/core/lists.h"

namespace tilenook {

void CrossExplosionMix::Prepare(IChip& first, IChip& second) {
  IChipMix::Prepare(first, second);
  color = first.GetColor();
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
  if (auto* lines = effect.As<LineExplosionEffect>()) {
    lines->SetSides(sides);
    // Comes after SetSides, as the repaint reaches only effectors that exist by then.
    lines->Repaint(color);
  }
}

Routine CrossExplosionMix::Destroying() {
  const int lineEnds = tilenook::Count(sides);
  // Two ends make one line, 2 * offset + 1 cells wide: four ends count 2 keys with offset 0 and 6
  // with offset 1.
  CountUnlessBonus(Status::generate_keys, lineEnds / 2 * (2 * offset + 1));
  if (lineEnds > 3) CountUnlessBonus(Status::combine_drill_drill);
  co_await RunLines(position, {.sides = sides,
                               .offset = offset,
                               .firstStep = 0,
                               .pushRadius = 4,
                               .pushForce = 20,
                               .onLine = Blast::Burying::Hit,
                               .acrossLine = Blast::Burying::Hit});
}

}  // namespace tilenook
