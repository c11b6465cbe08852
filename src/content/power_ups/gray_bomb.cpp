/*
 * Fires the bomb: counts it, pushes the chips nearby and starts the clip, then hits the
 * neighbouring cells through one Blast and holds until the clip has ended.
 */
#include "content/power_ups/gray_bomb.h"

#include "board/field/slot.h"
#include "content/power_ups/blast.h"

namespace tilenook {
namespace {

constexpr float kPushRadius = 3;
constexpr float kPushForce = 100;

}  // namespace

Routine GrayBomb::Destroying() {
  CountFiring();
  IChip::Explode(GetNode().Position(), kPushRadius, kPushForce);
  Perform("Destroying");
  if (slot) {
    Blast blast;
    for (const Side side : Utils::allSides) blast.Strike(slot->position + side, Blast::Burying::Spared);
  }
  co_await WaitWhileVanishing();
}

}  // namespace tilenook
