#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

constexpr std::array kPowerUps{"BatteryBomb", "Bomb", "HorizontalRocket", "VerticalRocket"};  // by Booster

// Breaks open at the third hit, and leaves its power-up in its cell.
class BoosterChest final : public LayeredObstacle, public IContainBooster {
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& info) override {
    Pack(info["booster"].booster);
  }
  void OnSetup(Slot& /*slot*/) override { Pack(Booster::Random); }

  void Pack(Booster wanted) {
    booster = wanted != Booster::Random
                  ? wanted
                  : static_cast<Booster>(Random::Game().Range(0, tilenook::Count(kPowerUps)));
  }

  void Shatter() override {
    LayeredObstacle::Shatter();
    // The goals have already heard of the chest, and must not count it again as it is replaced.
    FieldAssistant::Add(*Content::GetPrefab<IChip>(kPowerUps.at(static_cast<size_t>(booster))), slot.Get(),
                        ItemColor::Unknown, false, true, true);
  }
};

void Build(Node& node) {
  ObstacleKit::AddLayers(
      node.Add<BoosterChest>(),
      {"treasure_chest_2", "Sounds/SFX/treasurechest_destroy", "Sounds/SFX/treasurechest_hit"},
      {{"treasure_chest_1", {Debris::Wood(), Debris::Glitter()}},
       {"treasure_chest_2", {Debris::Glitter()}},
       {"treasure_chest_3", {Debris::Metal()}}});
}

}  // namespace

void RegisterTreasureChest() { ObstacleKit::Register({"TreasureChest", Build}); }

}  // namespace tilenook
