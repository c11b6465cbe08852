/*
 * Runs an obstacle that is hit many times before it goes. A match beside a mixer hits it, and as
 * CanDestroy is false at that point, the hit comes back through onUndestroyableContentHit, where
 * Shoot plays the shot and asks the level's goals how much is left. At zero, all mixers are made
 * destroyable and destroyed together. The build functions supply the mixer's parts and the flight
 * that the goal shows for a hit.
 */
#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/effects/pop_out_effect.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "rules/goals/counting_goals.h"

namespace tilenook {
namespace {

// Its goal makes a bag of cement of every hit on it. Once that has enough, all mixers leave the board.
class ConcreteMixer final : public Obstacle,
                            public IAntiGravity,
                            public IHitCollectDestroyable,
                            public IUnited {
  void Initialize() override {
    Obstacle::Initialize();
    canCollect = true;
    // The goals subscribed first, so they have already counted the hit.
    Project::onUndestroyableContentHit.Subscribe(*this, [this](const ISlotContent& content) {
      if (&content == this) Shoot();
    });
  }
  bool CanDestroy() const override { return !canCollect; }
  int DestroyReward() const override { return 3; }

  void OnMatchBeside(ISlotContent& /*matched*/, Slot& touched) override {
    // Several chips of one match can touch the same mixer; this test lets the match count as one
    // hit.
    if (FirstInThisMatch(*this)) touched.HitAndScore();
  }

  void Shoot() {
    Audio::PlaySound("Sounds/SFX/concrete_shoot");
    Perform("MixerShoot");
    // With one bag left, the goal has already gone from 1 to 0 here, so this very hit clears the
    // mixers.
    if (GetTargetCount() <= 0) DestroyAll();
  }

  int GetTargetCount() const {
    // Zero also stands when no goal collects from this mixer, and then the first hit removes them
    // all.
    int left = 0;
    for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) {
      const auto* hits = goal.As<HitCollectionGoal>();
      if (hits && hits->target == Name()) left = hits->GetCurrentTargetLeft();
    }
    return left;
  }

  static void DestroyAll() {
    for (const Ref<ConcreteMixer>& mixer : GetAll<ConcreteMixer>()) {
      // CanDestroy is the negation of this flag, so it must be cleared before the destruction
      // starts.
      mixer->canCollect = false;
      mixer->StartDestroying();
    }
  }
};

void Build(Node& node) {
  // This path has to match the part that is added to the body as Drum.
  constexpr const char* kDrum = "Center/Body/Drum";
  static const std::vector clips{
      Clip("MixerShoot")
          .Rotation(kDrum, {{0, 0}, {0.1f, 30, Ease::OutQuad}, {0.3f, 22}, {0.5f, -8}, {0.65f, 0}})
          .ScaleXY(kDrum, {{0, {1.15f, 0.85f}}, {0.12f, {0.9f, 1.15f}}, {0.3f, {1, 1}}})};
  auto& mixer = node.Add<ConcreteMixer>();
  mixer.debris = {Debris::Dust(), Debris::Metal(), {"sliver", {Color::Hex(0xff9d3c)}, 6, 0.4f}};
  Node& body = ObstacleKit::Dress(
      mixer, {.icon = "cement_bag", .breakSound = "Sounds/SFX/woodconveyor_destroy", .clips = clips});
  ObstacleKit::AddPart(body, "Drum", "mixer_drum");
  ObstacleKit::AddPart(body, "Stand", "mixer_stand", 1);
}

void BuildFlight(Node& node) {
  // Turns through 390 degrees, from -30 to 360, in 0.7 seconds, then bobs once and rests at 0.8 by
  // 1.1 seconds.
  static const Clip toss = Clip("OnAwake")
                               .Y("Body", {{0, 0.3f},
                                           {0.35f, 1.25f, Ease::OutQuad},
                                           {0.7f, 0.75f, Ease::InQuad},
                                           {0.9f, 0.9f},
                                           {1.1f, 0.8f}})
                               .Rotation("Body", {{0, -30}, {0.7f, 360, Ease::OutQuad}})
                               .Scale("Body", {{0, 0.25f}, {0.3f, 0.85f, Ease::OutQuad}, {1.1f, 0.7f}});
  PopOutEffect::Build(node, toss);
}

}  // namespace

void RegisterConcreteMixer() {
  Content::Register({{"ConcreteMixerCollectionEffect", BuildFlight}});
  ObstacleKit::Register({"ConcreteMixer", Build},
                        {.kind = GoalKind::HitCollection, .effect = "ConcreteMixerCollectionEffect"});
}

}  // namespace tilenook
