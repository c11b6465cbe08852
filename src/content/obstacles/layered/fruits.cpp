/*
 * Registers two layered fruits, a pineapple of three layers and a durian of two, which share the
 * juice splash. The pineapple adds nothing to its base's behaviour, while the durian turns matches
 * away until its husk is off.
 */
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

class Pineapple final : public StackedObstacle {};

// Only a direct hit cracks its husk.
class Durian final : public LayeredObstacle {
  bool IsHurtBy(const ISlotContent& matched) const override {
    // The durian starts with two layers. At 2 the test fails and a match does nothing; at 1 the
    // usual rule of the base applies.
    return layer < 2 && LayeredObstacle::IsHurtBy(matched);
  }
};

Debris Juice() { return Debris::Splash({Color::Hex(0xfff08a), Color::Hex(0xffd84a)}); }

void BuildPineapple(Node& node) {
  const Debris leaves{"splinter", {Color::Hex(0xa5e86c), Color::Hex(0x56bd3e)}, 7, 0.45f, 12};
  const Debris rind{"sliver", {Color::Hex(0xffc94a), Color::Hex(0xe0861c)}};
  ObstacleKit::AddLayers(
      node.Add<Pineapple>(),
      {"pineapple_slice", "Sounds/SFX/pineapple_destroy", "Sounds/SFX/pineapple_destroy"},
      {{"pineapple_1", {Juice()}}, {"pineapple_2", {rind, Juice()}}, {"pineapple_3", {leaves}}});
}

void BuildDurian(Node& node) {
  const Debris husk{"sliver", {Color::Hex(0xb9d45a), Color::Hex(0x6f9a2c)}};
  // The open fruit comes first because the list starts with the last layer.
  ObstacleKit::AddLayers(node.Add<Durian>(),
                         {"durian_open", "Sounds/SFX/durian_destroy", "Sounds/SFX/durian_open"},
                         {{"durian_open", {husk, Juice()}}, {"durian_full", {husk}}});
}

}  // namespace

void RegisterFruits() {
  ObstacleKit::Register({"Pineapple", BuildPineapple}, {.picture = "M3/obstacles/pineapple_3"});
  ObstacleKit::Register({"Durian", BuildDurian}, {.picture = "M3/obstacles/durian_full"});
}

}  // namespace tilenook
