#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// The first hit lights it and the second collects it.
class LightBulb final : public LayeredObstacle, public GeneratedForGoal<LightBulb> {};

void Build(Node& node) {
  const Debris glass{"sliver", {Color(), Color::Hex(0xffe880)}, 7, 0.28f};
  ObstacleKit::AddLayers(
      node.Add<LightBulb>(), {"light_bulb_on", "Sounds/SFX/lightbulb_destroy", "Sounds/SFX/lightbulb_hit"},
      {{"light_bulb_on", {glass, Debris::Glitter()}}, {"light_bulb_off", {Debris::Glitter()}}});
}

}  // namespace

void RegisterLightBulb() { ObstacleKit::Register({"LightBulb", Build}); }

}  // namespace tilenook
