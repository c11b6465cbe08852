/*
 * Builds an obstacle of two layers, a boxed cup and the cup itself. Setup turns off gravity in its
 * cell, and a later layer change turns it on again.
 */
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// Stands still in its box, and falls once it is unpacked.
class TeaCup final : public LayeredObstacle {
  void OnSetupByContentInfo(Slot& cell, const SlotContent& /*info*/) override { cell.gravity = false; }

  void OnChangeLayer(int newLayer) override {
    LayeredObstacle::OnChangeLayer(newLayer);
    // Gravity is a flag of the cell, so nothing else in this class would give it back.
    if (slot) slot->gravity = true;
  }
};

void Build(Node& node) {
  const Debris china{"sliver", {Color(), Color::Hex(0x7cc0ff)}, 6};
  ObstacleKit::AddLayers(
      node.Add<TeaCup>(), {"tea_cup", "Sounds/SFX/teacup_destroy", "Sounds/SFX/teacup_open"},
      {{"tea_cup", {china, Debris::Splash({Color::Hex(0xc9783a)})}},
       {"tea_box", {Debris::Dust(), Debris::Paper({Color::Hex(0xe9bd84), Color::Hex(0xc98f52)})}}});
}

}  // namespace

void RegisterTeaCup() { ObstacleKit::Register({"TeaCup", Build}); }

}  // namespace tilenook
