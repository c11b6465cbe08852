/*
 * Registers a large obstacle of three layers, each with its own picture and debris, which answers
 * no whenever it is asked whether a match hurts it.
 */
#include "content/obstacles/base/fixed_large.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// Takes three direct hits, and no notice of matches.
class GiantPiggyBank final : public LayeredObstacle, public FixedLarge {
  bool IsHurtBy(const ISlotContent& /*matched*/) const override { return false; }
};

void Build(Node& node) {
  const std::vector china{Color::Hex(0xffc4d6), Color::Hex(0xf582ab)};
  const Debris chips{"sliver", china, 7, 0.36f};
  const Debris coins{"droplet", {Color::Hex(0xffc93c)}, 20, 0.36f};
  // The list runs from the last layer to the first, so the entry with the coins and the glitter
  // belongs to the final hit.
  ObstacleKit::AddLayers(node.Add<GiantPiggyBank>(),
                         {"giant_piggy_bank_3", "Sounds/SFX/piggybank_destroy", "Sounds/SFX/piggybank_hit"},
                         {{"giant_piggy_bank_1", {{"sliver", china, 16, 0.6f}, coins, Debris::Glitter()}},
                          {"giant_piggy_bank_2", {chips}},
                          {"giant_piggy_bank_3", {chips}}});
}

}  // namespace

void RegisterGiantPiggyBank() { ObstacleKit::Register({"GiantPiggyBank", Build}); }

}  // namespace tilenook
