#include "content/obstacles/base/after_move_reaction.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr float kBlendSeconds = 0.2f;

// The first of the level's colours follows the last one, and any that is not among them.
ItemColor NextLevelColor(ItemColor color) {
  const auto& mask = SessionInfo::current->colorMask;
  auto entry = std::ranges::find_if(mask, [color](const auto& pair) { return pair.second == color; });
  return (entry == mask.end() || ++entry == mask.end() ? mask.begin() : entry)->second;
}

// Breaks when a chip of its colour is matched beside it, but takes the next colour after every move.
class PaperLantern final : public ColorObstacle, public GeneratedForGoal<PaperLantern> {
 public:
  void AfterMove() {
    fadingRenderer->sprite = iconRenderer->sprite;
    fadingRenderer->color = {};
    TweenAlpha(*fadingRenderer, 0, kBlendSeconds).SetEase(Ease::Linear);
    Repaint(*this, NextLevelColor(color));
    Perform("LayerDown");
  }
  void OnSetup(Slot& /*slot*/) override { Repaint(*this, RandomLevelColor()); }
  int DestroyReward() const override { return 3; }

  Ref<SpriteRenderer> iconRenderer;
  Ref<SpriteRenderer> fadingRenderer;  // the colour before, while it blends into the new one
};

void Build(Node& node) {
  static const std::vector clips{
      Clip("LayerDown").Rotation(ObstacleKit::kBody, {{0, 0}, {0.1f, -9}, {0.28f, 6}, {0.45f, 0}})};
  auto& lantern = node.Add<PaperLantern>();
  lantern.debris = {Debris::Paper({}), Debris::Glitter()};
  Node& body = ObstacleKit::Dress(
      lantern, {"{}_lantern", "Sounds/SFX/paperlantern_destroy", "Sounds/SFX/paperlantern_change", clips});
  lantern.iconRenderer = ObstacleKit::AddPart(body, "Sprite", "{}_lantern");
  lantern.fadingRenderer = ObstacleKit::AddPart(body, "Fading", "red_lantern", 1);
  lantern.fadingRenderer->color = Color().WithAlpha(0);
  ObstacleKit::AddPart(body, "Light", "lantern_light", 2);
}

}  // namespace

void RegisterPaperLantern() {
  ObstacleKit::Register({"PaperLantern", Build}, {.picture = "M3/obstacles/paper_lantern"});
  Reaction::Register<AfterMoveReaction<PaperLantern>>("PaperLanternReaction");
}

}  // namespace tilenook
