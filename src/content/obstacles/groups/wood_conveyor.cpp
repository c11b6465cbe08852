/*
 * Makes conveyors whose bolts are knocked out one by one, and which collapse together when the
 * last bolt of the group is gone. The goal counts bolts and not conveyors, so TotalBolts drops as
 * soon as a bolt goes, while the conveyor itself stays on the board.
 */
#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/obstacles/groups/united_obstacle.h"
#include "content/obstacles/obstacles.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr int kUnbreakable = 99999999;  // layers

// A hit knocks out its bolt. It then stays until no conveyor of its group has one.
class WoodConveyor final : public UnitedObstacle {
 public:
  static int TotalBolts() {
    return Count<WoodConveyor>([](WoodConveyor& conveyor) { return !conveyor.broken; });
  }

 private:
  void OnChangeLayer(int newLayer) override {
    UnitedObstacle::OnChangeLayer(newLayer);
    // Only the first lost layer is the bolt. Later hits stop here and don't report it again.
    if (std::exchange(broken, true)) return;
    // Without this, the next hit would take the remaining layer and destroy the conveyor before
    // its group is ready. Collapse sets the layer to 0 itself.
    layer = kUnbreakable;
    Project::onChipDestroyLayer.Raise(TotalBolts(), "WoodConveyor");

    const std::vector<UnitedObstacle*> standing = Standing();
    // In a group of three, the first two bolts change nothing more, and the third brings all three
    // down. This conveyor is in the list as well and passes, because broken is already set.
    if (std::ranges::all_of(standing,
                            [](UnitedObstacle* other) { return other->As<WoodConveyor>()->broken; }))
      std::ranges::for_each(standing, &UnitedObstacle::Collapse);
  }

  bool broken = false;
};

void Build(Node& node) {
  ObstacleKit::AddLayers(
      node.Add<WoodConveyor>(),
      {"wood_conveyor", "Sounds/SFX/woodconveyor_destroy", "Sounds/SFX/woodconveyor_break"},
      {{"conveyor_hole", {Debris::Wood()}}, {"conveyor_bolt", {Debris::Metal()}}});
}

// The insets 1, 4 and 9 grow with the order, so each skin leaves a rim of the one beneath it
// showing.
void BuildSurface(Node& node) {
  ObstacleKit::AddSkin(node, Color::Hex(0x4a2a1c), 1, 0);
  Node& belt = node.AddChild("Belt");
  belt.SetLocalPosition({0, 0.025f});
  ObstacleKit::AddSkin(belt, Color::Hex(0x96562a), 4, 1);
  ObstacleKit::AddSkin(belt.AddChild("Slats"), Color::Hex(0xeab26e), 9, 2).pattern =
      Resources::LoadSprite("M3/obstacles/conveyor_slats");
}

}  // namespace

void RegisterWoodConveyor() {
  ObstacleKit::Register({"WoodConveyor", Build}, {.effect = "", .shownTotal = WoodConveyor::TotalBolts});
  Content::Register({{"WoodConveyorSurface", BuildSurface}});
}

}  // namespace tilenook
