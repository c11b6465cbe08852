#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

class Crate final : public StackedObstacle, public IAntiGravity {};

// Breaks at one hit, or when a chip of its colour is matched beside it.
class ColorCrate final : public ColorObstacle, public INonClickable, public IAntiGravity {
  void OnSetup(Slot& /*slot*/) override { Repaint(*this, RandomLevelColor()); }
  int DestroyReward() const override { return 3; }
};

class IronCrate final : public ToughObstacle, public IAntiGravity {};

void BuildWooden(Node& node) {
  ObstacleKit::AddLayers(node.Add<Crate>(), {"crate_1", "Sounds/SFX/wood_break", "Sounds/SFX/wood_hit"},
                         {{"crate_1", {Debris::Dust(), Debris::Wood()}},
                          {"crate_2", {Debris::Wood()}},
                          {"crate_3", {Debris::Metal()}}});
}

void BuildColored(Node& node) {
  ObstacleKit::AddPlain<ColorCrate>(node, {"{}_crate", "Sounds/SFX/wood_break"},
                                    {Debris::Dust(), Debris::Wood(), {"splinter", {}, 5, 0.6f}});
}

void BuildIron(Node& node) {
  ObstacleKit::AddPlain<IronCrate>(node, {"iron_crate", "Sounds/SFX/ironcrate_destroy"},
                                   {Debris::Metal(), Debris::Glitter()});
}

}  // namespace

void RegisterCrates() {
  // A crate is smashed where it stands, so none flies to the counter.
  ObstacleKit::Register({"Crate", BuildWooden}, {.effect = ""});
  ObstacleKit::Register({"ColorCrate", BuildColored},
                        {.picture = "M3/obstacles/rainbow_crate", .effect = ""});
  ObstacleKit::Register({"IronCrate", BuildIron}, {.effect = ""});
}

}  // namespace tilenook
