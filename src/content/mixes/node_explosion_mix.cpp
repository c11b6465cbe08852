/*
 * Sets off enough rings from the mix's cell to cover the board, after a fuse of one second.
 */
#include "content/mixes/node_explosion_mix.h"

#include "board/session/session_info.h"
#include "content/power_ups/blast.h"

namespace tilenook {
namespace {

constexpr float kFuse = 1;
constexpr int kKeys = 20;
constexpr float kPushRadius = 8;
constexpr float kPushForce = 60;

}  // namespace

Routine NodeExplosionMix::Destroying() {
  co_await WaitSeconds(kFuse);
  CountUnlessBonus(Status::generate_keys, kKeys);
  CountUnlessBonus(Status::combine_battery_battery);
  IChip::Explode(GetNode().Position(), kPushRadius, kPushForce);
  const LevelDesign& design = SessionInfo::current->design;
  // The longer side is enough from any cell: on a board of 9 by 7 no cell is more than 8 away, and
  // 9 rings run.
  co_await RunRings(position, std::max(design.Width(), design.Height()));
}

}  // namespace tilenook
