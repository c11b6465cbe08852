/*
 * Dresses and registers an obstacle that takes all its behaviour from ToughObstacle; only the
 * picture, the breaking sound and the two sorts of debris are its own.
 */
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

class PiggyBank final : public ToughObstacle {};

void Build(Node& node) {
  const Debris china{"sliver", {Color::Hex(0xffc4d6), Color::Hex(0xf582ab)}, 8, 0.4f};
  const Debris coins{"droplet", {Color::Hex(0xffc93c)}, 6, 0.3f};
  ObstacleKit::AddPlain<PiggyBank>(node, {"piggy_bank", "Sounds/SFX/piggybank_destroy"}, {china, coins});
}

}  // namespace

void RegisterPiggyBank() { ObstacleKit::Register({"PiggyBank", Build}); }

}  // namespace tilenook
