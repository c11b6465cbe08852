#include "board/session/project.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

// The first match beside it paints it, and from then on only that colour breaks it.
class Vase final : public LayeredObstacle, public IColored {
  void Initialize() override {
    getHitBy = RandomLevelColor();
    Project::onSlotContentPrepareToDestroy.Subscribe(*this, [this](const ISlotContent& content) {
      if (IsWhite() && content.hitReason == HitReason::Matching && content.Is<IBomb>()) AwaitBlast();
    });
    LayeredObstacle::Initialize();
  }
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& /*info*/) override {
    Repaint(*this, getHitBy);
  }

  bool IsWhite() const { return layer > 1; }

  // Setting off a power-up does not paint it; only the blast may, in a colour of its own.
  void AwaitBlast() {
    layerDecreasedDate = SessionInfo::current->rule->matchDate;
    getHitBy = RandomLevelColor();
  }

  bool IsHurtBy(const ISlotContent& matched) const override {
    return IsWhite() ? matched.Is<IChip>() : matched.Is<SimpleChip>() && matched.GetColor() == color;
  }

  void OnMatchBeside(ISlotContent& matched, Slot& touched) override {
    if (layerDecreasedDate == SessionInfo::current->rule->matchDate) return;
    if (!IsWhite()) return touched.HitAndScore();
    layerDecreasedDate = SessionInfo::current->rule->matchDate;
    getHitBy = ItemColorUtils::IsPhysicalColor(matched.GetColor()) ? matched.GetColor() : RandomLevelColor();
    touched.Hit(HitReason::Unknown);
  }

  void OnChangeLayer(int newLayer) override {
    if (newLayer > 0) Repaint(*this, getHitBy);
    LayeredObstacle::OnChangeLayer(newLayer);
  }

  ItemColor getHitBy = ItemColor::Unknown;  // the colour that the next painting uses
};

void Build(Node& node) {
  const Debris china{"sliver", {Color(), Color::Hex(0xe6def2)}, 6, 0.36f};
  ObstacleKit::AddLayers(
      node.Add<Vase>(), {"{}_vase", "Sounds/SFX/vase_destroy", "Sounds/SFX/vase_paint"},
      {{"{}_vase", {{"sliver", {}, 8, 0.42f}, china}}, {"white_vase", {Debris::Splash({})}}});
}

}  // namespace

void RegisterVase() { ObstacleKit::Register({"Vase", Build}, {.picture = "M3/obstacles/white_vase"}); }

}  // namespace tilenook
