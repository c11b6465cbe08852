/*
 * Builds a stall with nine cups, one layer of the obstacle for each, and keeps the picture in step
 * with the layer number. Build fills the cup list and the layer list side by side; a layer change
 * then hides cups from the end of the list and shakes the rest. Set-up and layer changes both
 * announce the total over all stacks, not the count of a single one.
 */
#include "board/session/project.h"
#include "content/obstacles/base/fixed_large.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/animation/clip_player.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

constexpr std::array kCupsInRow{4, 3, 2};  // from the bottom
constexpr Vec2 kCupStep{0.44f, 0.51f};
constexpr float kShelfHeight = -0.76f;

// Each clip swings one way, back by 60% of the angle, and ends upright: the first reaches 9
// degrees at 0.06 s, -5.4 at 0.165 s and 0 at 0.3 s. The cups' players are given this same list,
// so a name picked from it is one they hold.
const std::vector<Clip>& Trembles() {
  const auto tremble = [](const char* name, float degrees, float seconds) {
    return Clip(name).Rotation(
        "", {{0, 0}, {seconds * 0.2f, degrees}, {seconds * 0.55f, -degrees * 0.6f}, {seconds, 0}});
  };
  static const std::vector clips{tremble("CupTremble1", 9, 0.3f), tremble("CupTremble2", -11, 0.36f),
                                 tremble("CupTremble3", 6, 0.44f)};
  return clips;
}

// A stack of nine cups. Every matched chip beside it, and every hit on one of its cells, knocks one off.
class Cup final : public LayeredObstacle, public FixedLarge {
 public:
  static int TotalCups() {
    int total = 0;
    for (const Ref<Cup>& stack : GetAll<Cup>()) total += stack->layer;
    return total;
  }

  std::vector<Ref<ClipPlayer>> cups;  // the last goes first

 private:
  bool CountAsASlot() const override { return false; }
  void OnMatchBeside(ISlotContent& /*matched*/, Slot& touched) override { touched.HitAndScore(); }
  void OnSetupByContentInfo(Slot& /*slot*/, const SlotContent& /*info*/) override { AnnounceTotal(); }

  void OnChangeLayer(int newLayer) override {
    LayeredObstacle::OnChangeLayer(newLayer);
    // Cups are hidden, not removed, so the list keeps its length and the index alone decides what
    // shows: at layer 5, cups 0 to 4 stay and tremble.
    for (int index = 0; index < tilenook::Count(cups); ++index) {
      cups[index]->GetNode().SetActive(index < newLayer);
      if (index < newLayer) cups[index]->Play(Random::Cosmetic().Pick(Trembles()).Name());
    }
    AnnounceTotal();
  }

  static void AnnounceTotal() { Project::onChipDestroyLayer.Raise(TotalCups(), "Cup"); }
};

void Build(Node& node) {
  static const Clip knock =
      Clip("LayerDown").Scale(ObstacleKit::kBody, {{0, 0.96f}, {0.2f, 1, Ease::OutBack}});
  auto& stack = node.Add<Cup>();
  Node& body =
      ObstacleKit::Dress(stack, {"cup", "Sounds/SFX/cupstack_destroy", "Sounds/SFX/cupstack_hit", {knock}});
  ObstacleKit::AddPart(body, "Stall", "cup_stall");

  const Debris china{"sliver", {Color(), Color::Hex(0xff6f6f)}, 5};
  for (int row = 0; row < Count(kCupsInRow); ++row) {
    for (int place = 0; place < kCupsInRow[row]; ++place) {
      Node& cup = ObstacleKit::AddPart(body, "Stacked Cup", "stacked_cup", 1 + row).GetNode();
      // Centres each row on the stall: the first cup of the row of four stands 1.5 steps to the
      // left, at x = -0.66, and that of the row of three 1 step, at x = -0.44.
      const Vec2 steps{static_cast<float>(place) - static_cast<float>(kCupsInRow[row] - 1) / 2, row};
      cup.SetLocalPosition(Vec2(0, kShelfHeight) + steps * kCupStep);
      stack.cups.emplace_back(cup.Add<ClipPlayer>(Trembles()));
      stack.layerObjects.push_back({.debris = {china}});
    }
  }
  // The last two go quietly, and then the stall falls apart.
  stack.layerObjects[1].debris = {};
  stack.layerObjects[0].debris = {Debris::Wood(), Debris::Wood(), Debris::Dust()};
}

}  // namespace

void RegisterCup() { ObstacleKit::Register({"Cup", Build}, {.effect = "", .shownTotal = Cup::TotalCups}); }

}  // namespace tilenook
