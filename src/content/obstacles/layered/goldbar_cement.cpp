/*
 * Builds a gold bar under four layers of cement and runs an endless routine that plays a glint on
 * it at random intervals.
 */
#include "board/field/content_animator.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

// A gold bar set in cement, which glints now and then.
class GoldbarCement final : public StackedObstacle {
  void OnStart() override { StartRoutine(Sparkle()); }

  Routine Sparkle() {
    while (true) {
      // The upper bound is left out, so the pause is two or three whole seconds.
      co_await WaitSeconds(static_cast<float>(Random::Cosmetic().Range(2, 4)));
      // A glint due while another clip plays is skipped, not put off, so it does not cut that clip
      // short.
      if (!animator->IsPlaying()) animator->Play("Idle");
    }
  }
};

void Build(Node& node) {
  constexpr const char* kGlint = "Center/Body/Glint";
  static const Clip idle =
      Clip("Idle").Scale(kGlint, {{0, 0}, {0.2f, 1}, {0.5f, 0}}).Rotation(kGlint, {{0, 0}, {0.5f, -90}});
  const std::vector rubble{Debris::Dust(), Debris::Rock()};
  Node& body = ObstacleKit::AddLayers(
      node.Add<GoldbarCement>(),
      {"gold_bar", "Sounds/SFX/goldbarcement_collect", "Sounds/SFX/goldbarcement_break", {idle}},
      {{"goldbar_cement_1", {Debris::Rock(), Debris::Glitter()}},
       {"goldbar_cement_2", rubble},
       {"goldbar_cement_3", rubble},
       {"goldbar_cement_4", rubble}});
  Node& glint = ObstacleKit::AddPart(body, "Glint", "glint", 1).GetNode();
  glint.SetLocalPosition({0.1f, 0.12f});
  // Matches the scale at both ends of the idle clip, so the glint is invisible between plays.
  glint.SetLocalScale(0);
}

}  // namespace

void RegisterGoldbarCement() { ObstacleKit::Register({"GoldbarCement", Build}); }

}  // namespace tilenook
