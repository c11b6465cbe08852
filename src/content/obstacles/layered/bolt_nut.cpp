/*
 * Builds a bolt with a nut on it as an obstacle of four layers. Every layer change but the last
 * spins the nut and lifts it a step; at layer 0 the nut is cut loose from the obstacle and
 * finishes its flight by itself.
 */
#include "board/field/field_assistant.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr int kLayerCount = 4;
constexpr float kLowestNut = -0.13f;
constexpr float kRise = 0.125f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kBlowSeconds = 0.7f;

// Each hit screws the nut further up its bolt, and the fourth blows it off.
class BoltNut final : public LayeredObstacle, public IAntiGravity {
 public:
  Ref<Node> nut;

 private:
  void OnChangeLayer(int newLayer) override {
    LayeredObstacle::OnChangeLayer(newLayer);
    // The nut is given up at layer 0, so a later call has nothing to move.
    if (!nut) return;
    // A second hit may come during the rise. The target below is worked out from the layer, not
    // from where the nut is, so cutting a rise short adds no error.
    KillTweens(nut);
    // The exchange empties the field before the nut flies, so this object no longer reaches a node
    // that will destroy itself.
    if (newLayer == 0) return BlowOff(*std::exchange(nut, nullptr));
    nut->Require<ClipPlayer>().Play("BoltNutRotate");
    // Layers 3, 2 and 1 put the nut at -0.005, 0.12 and 0.245.
    TweenLocalMoveY(*nut, kLowestNut + kRise * static_cast<float>(kLayerCount - newLayer), kJumpSeconds)
        .SetEase(Ease::Linear);
  }

  static void BlowOff(Node& loose) {
    const float side = Random::Cosmetic().Range(0, 2) == 0 ? 1 : -1;
    FieldAssistant::Adopt(loose);
    auto& picture = loose.Require<SpriteRenderer>();
    picture.sortingLayer = "Effects";
    TweenLocalJump(loose, loose.LocalPosition() + Vec2(1.8f * side, -0.8f), 1.4f, 1, kBlowSeconds);
    TweenAlpha(picture, 0, kBlowSeconds).SetEase(Ease::InExpo);
    // The jump, the fade and this turn of one and a half rounds take the same time, so destroying
    // the nut here cuts none of them short.
    TweenRotation(loose, -540 * side, kBlowSeconds).OnComplete([&loose] { loose.Destroy(); });
  }
};

void Build(Node& node) {
  static const Clip spin = Clip("BoltNutRotate")
                               .Picture("", {{0, "M3/obstacles/nut_turned"},
                                             {0.05f, "M3/obstacles/nut"},
                                             {0.1f, "M3/obstacles/nut_turned"},
                                             {kJumpSeconds, "M3/obstacles/nut"}});
  auto& bolt = node.Add<BoltNut>();
  Node& body =
      ObstacleKit::Dress(bolt, {"bolt_nut_preview", "Sounds/SFX/boltnut_destroy", "Sounds/SFX/boltnut_move"});
  ObstacleKit::AddPart(body, "Bolt", "bolt");
  bolt.nut = ObstacleKit::AddPart(body, "Nut", "nut", 1).GetNode();
  bolt.nut->SetLocalPosition({0, kLowestNut});
  bolt.nut->Add<ClipPlayer>(std::vector{spin});
  bolt.layerObjects.assign(kLayerCount, {.debris = {Debris::Glitter()}});
  // The front entry is layer 0's, the one for the last hit.
  bolt.layerObjects.front().debris = {Debris::Metal(), Debris::Dust()};
}

}  // namespace

void RegisterBoltNut() { ObstacleKit::Register({"BoltNut", Build}); }

}  // namespace tilenook
