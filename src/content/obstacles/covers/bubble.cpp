/*
 * Runs the bubble that lies over a chip: placing it, sharing hits with the chip beneath and
 * reporting how many are left. Blow places a copy of the template and plays the clip that Build
 * defines, while Hit decides whether the bubble bursts.
 */
#include "content/obstacles/covers/bubble.h"

#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "progression/dialogue/dialogue_channels.h"

namespace tilenook {
namespace {

void Build(Node& node) {
  static const std::vector clips{
      Clip("Blow").Scale(ObstacleKit::kBody, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}})};
  auto& bubble = node.Add<Bubble>();
  bubble.debris = {Debris::Splash({Color(), Color::Hex(0xaee8ff)})};
  Node& body =
      ObstacleKit::Dress(bubble, {.icon = "bubble", .breakSound = "Sounds/SFX/bubble_pop", .clips = clips});
  ObstacleKit::AddPart(body, "Film", "bubble_film");
}

}  // namespace

void Bubble::Blow(Slot& cell) {
  FieldAssistant::Add(*Content::GetPrefab<Bubble>(), &cell, ItemColor::Unknown, /*forcePositionInSlot=*/true)
      ->Perform("Blow");
}

void Bubble::AnnounceTotal() {
  // Bubbles already bursting are left out, so the total is what will remain.
  const int total = Count<Bubble>([](Bubble& one) { return one.IsActiveContent() && !one.destroying; });
  Project::onChipDestroyLayer.Raise(total, "Bubble");
}

// With no chip beneath, the hit does nothing and gives 0. A chip that can't be destroyed gives 1
// and the bubble stays. Other special chips take the hit themselves under an unbroken bubble. Only
// a plain chip or a bomb bursts it, and the bubble adds 1 to the chip's result.
int Bubble::Hit(HitReason reason) {
  IChip* chip = slot ? slot->chip.Get() : nullptr;
  if (!chip) return 0;
  const auto* destroyable = chip->As<IDestroyable>();
  if (!destroyable || !destroyable->CanDestroy()) return 1;
  if (!chip->Is<SimpleChip>() && !chip->Is<IBomb>()) return chip->Hit(reason);
  StartDestroying();
  return chip->Hit(reason) + 1;
}

void Bubble::Shatter() {
  slot->gravity = true;
  BlockObstacle::Shatter();
  DialogueChannels::DialogueEvent.Raise("bubble_destroyed");
}

void RegisterBubble() {
  ObstacleKit::Register(
      {"Bubble", Build},
      {.kind = GoalKind::SpongeBubble, .toDestroyAllTargets = true, .dependency = {"Sponge"}});
}

}  // namespace tilenook
