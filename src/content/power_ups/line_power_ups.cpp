/*
 * Fires the drills by handing their sides and offset to RunLines and waiting for it to finish; the
 * effect gets the same sides, so picture and hits agree.
 */
#include "content/power_ups/line_power_ups.h"

#include "board/field/slot.h"
#include "board/kit/content.h"
#include "content/effects/line_explosion_effect.h"
#include "content/power_ups/blast.h"

namespace tilenook {

void LinePowerUp::OnCreateDestroyingEffect(IEffect& effect) {
  if (auto* lines = effect.As<LineExplosionEffect>()) lines->SetSides(sides);
}

Routine CrossBomb::Destroying() {
  Perform("Destroying");
  if (slot) co_await RunLines(slot->position, {.sides = sides, .offset = offset});
  co_await WaitWhileVanishing();
}

void CrossGrayBomb::Initialize() {
  LinePowerUp::Initialize();
  // NodeBomb picks between this prefab and the drill's own when it makes copies.
  alternativeBomb = Content::GetPrefab<IChip>(randomizeChip);
}

Routine CrossGrayBomb::Destroying() {
  CountFiring();
  Perform("Destroying");
  if (slot)
    co_await RunLines(slot->position, {.sides = sides, .offset = offset, .onLine = Blast::Burying::Hit});
}

}  // namespace tilenook
