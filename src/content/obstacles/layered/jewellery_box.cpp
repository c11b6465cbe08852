/*
 * Builds a two-layer box that opens at a hit and can close again. Each layer change stores the
 * current match date, and the registered reaction calls AfterMove, which compares it with the date
 * after a move.
 */
#include "content/obstacles/base/after_move_reaction.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/layered/reclosing_obstacle.h"
#include "content/obstacles/obstacles.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

// Shuts again once a later match has passed it by.
class JewelleryBox final : public ReclosingObstacle {
 public:
  void AfterMove() {
    // Opened at match date 5, the box stays open while the date is still 5 and shuts after the
    // move that finds it at 6.
    if (IsOpen() && changeLayerDate != SessionInfo::current->rule->matchDate) Close();
  }

 private:
  void OnChangeLayer(int newLayer) override {
    ReclosingObstacle::OnChangeLayer(newLayer);
    changeLayerDate = SessionInfo::current->rule->matchDate;
  }

  int changeLayerDate = 0;
};

void Build(Node& node) {
  // Plays as the box shuts; it ends at the body's normal scale.
  static const Clip shut =
      Clip("layer_up")
          .ScaleXY(ObstacleKit::kBody, {{0, {0.95f, 1.15f}}, {0.07f, {1.1f, 0.85f}}, {0.25f, {1, 1}}});
  const Debris velvet{"shard", {Color::Hex(0xc2418a), Color::Hex(0xffc93c)}, 7};
  ObstacleKit::AddLayers(
      node.Add<JewelleryBox>(), {"necklace", "Sounds/SFX/jewellery_collect", "Sounds/SFX/chest_open", {shut}},
      {{"jewelry_box_1", {velvet, Debris::Glitter()}}, {"jewelry_box_2", {Debris::Glitter()}}});
}

}  // namespace

void RegisterJewelleryBox() {
  ObstacleKit::Register({"JewelleryBox", Build}, {.picture = "M3/obstacles/jewelry_box_1"});
  Reaction::Register<AfterMoveReaction<JewelleryBox>>("JewelleryBoxReaction");
}

}  // namespace tilenook
