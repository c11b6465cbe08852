/*
 * Makes cells that can hold no chip and draws them together. Each plate is set up on its own, but
 * only the one at the first listed position shows the shared surface, which BuildSurface makes of
 * three skins.
 */
#include "board/kit/content.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr const char* kSurface = "UndeadBlockerSurface";

// A bolted plate that nothing removes. All of a level's plates are drawn as one surface.
class UndeadBlocker final : public IBlock, public INeedToBeSetup {
  bool CanItContainChip() const override { return false; }

  void OnSetupByContentInfo(Slot& cell, const SlotContent& /*info*/) override {
    const std::vector<int2> cells = SessionInfo::current->design.PositionsOf(Name());
    // Three plates give three setups but one surface. Calling front needs a list that is not
    // empty, which holds while plates come from the level design.
    if (cell.position == cells.front()) ObstacleKit::ShowSurface(kSurface, cells);
  }
};

void BuildSurface(Node& node) {
  ObstacleKit::AddSkin(node, Color::Hex(0x1f2440), 1, 0);
  Node& rim = node.AddChild("Rim");
  rim.SetLocalPosition({0, 0.025f});
  ObstacleKit::AddSkin(rim, Color::Hex(0x9aa9c6), 4, 1);
  ObstacleKit::AddSkin(node.AddChild("Plate"), Color::Hex(0x64739a), 7, 2).pattern =
      Resources::LoadSprite("M3/obstacles/plate");
}

}  // namespace

void RegisterUndeadBlocker() {
  Content::Register(
      {{"UndeadBlocker", [](Node& node) { node.Add<UndeadBlocker>(); }}, {kSurface, BuildSurface}});
}

}  // namespace tilenook
