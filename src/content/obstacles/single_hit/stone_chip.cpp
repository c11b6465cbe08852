#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// Breaks when any other kind of chip is matched beside it.
class StoneChip final : public Obstacle, public IGeneratedWithProbability {
  bool IsHurtBy(const ISlotContent& matched) const override {
    return matched.Is<IChip>() && !matched.Is<StoneChip>();
  }
};

void Build(Node& node) {
  ObstacleKit::AddPlain<StoneChip>(node, {"stone", "Sounds/SFX/stone_break"},
                                   {Debris::Dust(), Debris::Rock()});
}

}  // namespace

void RegisterStoneChip() { ObstacleKit::Register({"StoneChip", Build}); }

}  // namespace tilenook
