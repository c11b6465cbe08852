/*
 * Draws all the sand of a board as one surface and uncovers a cell when its sand is hit. The
 * single copies carry only an icon, debris and sounds, as the visible sand is the "SandSurface"
 * template that Tiled looks up by name. When a copy shatters, it leaves its cell, lets chips fall
 * there again and has the surface rebuilt without it.
 */
#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/effects/effect_kit.h"
#include "content/obstacles/base/tiled.h"
#include "content/obstacles/obstacles.h"
#include "engine/core/lists.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr Color kSand = Color::Hex(0xf7d58c);
constexpr Color kDampSand = Color::Hex(0xc48f4c);

// Buries the chip of its cell until one hit clears it. Chips still fall through.
class Sand final : public Tiled<BlockObstacle>, public IPassableBlock, public ISlotRendererBlocker {
  void Shatter() override {
    BlockObstacle::Shatter();
    slot->DetachContent(*this);
    slot->gravity = true;
    // The sand blocked the slot renderer here, so the chip it covered has to check again now that
    // the sand is detached.
    if (slot->chip) slot->chip->CheckSlotRendererBlocker(*slot);
    Rebuild();
  }
  void OnEndDestroying() override {
    // CoveredCells skips copies that are being destroyed, so when several go at once the number
    // already leaves them all out.
    Project::onChipEndDestroy.Raise(tilenook::Count(CoveredCells()), "Sand");
  }
};

void Build(Node& node) {
  auto& sand = node.Add<Sand>();
  sand.destroyingEffect = "SandPuff";
  sand.debris = {{"puff", {kSand}, 6, 0.7f, 0}, Debris::Splash({kSand, kDampSand})};
  ObstacleKit::Dress(sand, {"sand_target_counter", "Sounds/SFX/sand_destroy"});
}

// Also shown when a chip falls out of the sand.
void BuildPuff(Node& node) {
  EffectKit::MakeParticleEffect(node);
  EffectKit::AddParticles(node, EffectKit::Pieces({"droplet", {kSand, kDampSand}, 5, 0.12f}));
}

void BuildSurface(Node& node) {
  const auto addSkin = [](Node& skin, Color color, float inset, float lift, int order) -> MeshRenderer& {
    skin.SetLocalPosition({0, lift});
    MeshRenderer& mesh = ObstacleKit::AddSkin(skin, color, inset, order);
    // AddSkin sorts into "Slots", which would put the sand under the chips it buries. The negative
    // orders keep the skins beneath block parts of order 0 and up.
    mesh.sortingLayer = "Blocks";
    return mesh;
  };
  addSkin(node, kDampSand, 0, 0, -3);
  addSkin(node.AddChild("Crest"), Color::Hex(0xffefc2), 3, 0.035f, -2);
  addSkin(node.AddChild("Front"), kSand, 4, 0.01f, -1).pattern =
      Resources::LoadSprite("M3/obstacles/sand_grain");
}

}  // namespace

void RegisterSand() {
  ObstacleKit::Register({"Sand", Build}, {.effect = "", .toDestroyAllTargets = true});
  Content::Register({{"SandSurface", BuildSurface}, {"SandPuff", BuildPuff}});
}

}  // namespace tilenook
