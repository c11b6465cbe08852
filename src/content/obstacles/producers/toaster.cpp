/*
 * Turns matches of plain chips beside a fixed toaster into hits for its goal. The listener plays
 * the jump and the sound and then hits the cell; the toaster class adds no count of its own, and
 * the hit-collection goal registered at the end shows its gains with the flight built here.
 */
#include "board/kit/content.h"
#include "content/effects/pop_out_effect.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"

namespace tilenook {
namespace {

// Stays for the whole level. Its goal makes a slice of toast of every hit on it.
class Toaster final : public IChip, public IAntiGravity {
  void Initialize() override {
    IChip::Initialize();
    ListenToMatchesBeside(*this, [this](const ISlotContent& matched, Slot& touched) {
      // The chip test comes first, so FirstInThisMatch is not asked about other content.
      if (!matched.Is<SimpleChip>() || !FirstInThisMatch(*this)) return;
      Perform("Toaster");
      Audio::PlaySound("Sounds/SFX/toaster_pop");
      touched.HitAndScore();
    });
  }
};

void Build(Node& node) {
  static const std::vector clips{Clip("Toaster").ScaleXY(
      ObstacleKit::kBody,
      {{0, {1.14f, 0.8f}}, {0.1f, {0.9f, 1.18f}}, {0.24f, {1.05f, 0.95f}}, {0.36f, {1, 1}}})};
  ObstacleKit::AddPart(ObstacleKit::Dress(node.Add<Toaster>(), {.icon = "toast", .clips = clips}), "Sprite",
                       "toaster");
}

void BuildFlight(Node& node) {
  // Height and spin both end at 0.4 seconds, after one full turn, so the slice comes to rest
  // upright.
  static const Clip pop = Clip("OnAwake")
                              .Y("Body", {{0, 0.3f}, {0.28f, 1.15f, Ease::OutQuad}, {0.4f, 1, Ease::InQuad}})
                              .Rotation("Body", {{0, 0}, {0.4f, -360, Ease::OutQuad}})
                              .Scale("Body", {{0, 0.45f}, {0.25f, 0.9f, Ease::OutQuad}, {0.4f, 0.75f}});
  PopOutEffect::Build(node, pop);
}

}  // namespace

void RegisterToaster() {
  Content::Register({{"ToasterCollectionEffect", BuildFlight}});
  ObstacleKit::Register({"Toaster", Build},
                        {.kind = GoalKind::HitCollection, .effect = "ToasterCollectionEffect"});
}

}  // namespace tilenook
