/*
 * Replaces randomly chosen plain chips with power-ups and shows an effect for each. The
 * constructor copies the active slots, and Take gives them out one by one. Place swaps the chip at
 * once, while Drop first lets a gift sink for half a second. Both record their effect nodes, which
 * Finish removes, so it belongs after the last of them.
 */
#include "rules/boosters/power_up_spots.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "content/chips/simple_chip.h"
#include "content/effects/effect_kit.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/core/lists.h"

namespace tilenook {
namespace {

using namespace EffectKit;
using enum LevelSpendingType;

constexpr float kDropSeconds = 0.5f;
constexpr float kEffectSeconds = 0.6f;

// Both directions use the same counters, so the draw does not change what is tallied.
constexpr PowerUpKind kDrills[] = {{"VerticalRocket", "M3/chips/drill_upright", HeadStartDrill, BonusDrill},
                                   {"HorizontalRocket", "M3/chips/drill_across", HeadStartDrill, BonusDrill}};
constexpr PowerUpKind kBomb{"Bomb", "M3/chips/bomb", HeadStartBomb, BonusBomb};
constexpr PowerUpKind kBattery{"BatteryBomb", "M3/chips/battery", HeadStartBattery, BonusBattery};

bool HoldsPlainChip(const Slot& slot) {
  const ISlotContent* content = slot.GetCurrentContent();
  // Empty cells fail as well, and so do cells that already hold a power-up.
  return content && content->Is<SimpleChip>();
}

void Put(const PowerUpKind& kind, Slot& spot) {
  FieldAssistant::Add(*Content::GetPrefab<IChip>(kind.content), &spot, ItemColor::Unknown, true, true, true);
}

}  // namespace

const PowerUpKind* PowerUpKind::Draw(std::string_view word) {
  // Gives index 0 or 1, upright or across; a new drill needs a wider range.
  if (word == "drill") return &kDrills[Random::Game().Range(0, 2)];
  if (word == "bomb") return &kBomb;
  return word == "battery" ? &kBattery : nullptr;
}

void PowerUpSpots::BuildEffect(Node& node) {
  AddParticles(node, Flash(2.8f, kGold));
  AddParticles(node, Ring(2.6f, 0.35f));
  AddParticles(node, Sparkles(12, 1.4f, {Color(), kGold}));
}

PowerUpSpots::PowerUpSpots() : spots(Slot::allActive) {}

Slot* PowerUpSpots::Take() {
  // Sifted at each call, because the board changes between calls: of three spots, one gone and one
  // now a bomb, only the third can be given out.
  std::erase_if(spots, [](const Ref<Slot>& spot) { return !spot || !HoldsPlainChip(*spot); });
  const Ref<Slot> spot = Utils::GetRandom(spots);
  // Forgotten as soon as it is given, so a drop still in the air keeps its cell from later calls.
  RemoveFirst(spots, spot);
  return spot.Get();
}

Node& PowerUpSpots::ShowEffect(const Slot& spot) {
  Audio::PlaySound("Sounds/SFX/booster_generate");
  Node& effect = Templates::Instantiate(kEffectTemplate, FieldAssistant::main->sceneFolder.Get());
  effect.SetPosition(spot.GetNode().Position());
  effects.emplace_back(effect);
  return effect;
}

void PowerUpSpots::Place(const PowerUpKind& kind, Slot& spot) {
  ShowEffect(spot);
  Put(kind, spot);
}

// The kind is taken by value, so the copy lives in the routine across its wait.
Routine PowerUpSpots::Drop(PowerUpKind kind) {
  static const Clip sink =
      Clip("Sink")
          .Scale("Gift", {{0, 0}, {0.22f, 2.1f, Ease::OutBack}, {kDropSeconds, 1, Ease::InCubic}})
          .Y("Gift", {{0, 0.3f}, {0.25f, 0.7f, Ease::OutQuad}, {kDropSeconds, 0, Ease::InCubic}})
          .Rotation("Gift/Rays", {{0, 0}, {kDropSeconds, -120, Ease::Linear}})
          .Active("Gift", {{0, true}, {kDropSeconds, false}});
  // Null when no plain chip is left: the drop then ends with no sound, effect or wait.
  Ref<Slot> spot = Take();
  if (!spot) co_return;

  Node& effect = ShowEffect(*spot);
  // Holds the particles back for 0.5 s, so they burst when the gift has sunk and its picture goes
  // off.
  for (ParticleSystem* burst : effect.GetAllInChildren<ParticleSystem>()) burst->spec.delay = kDropSeconds;
  Node& gift = effect.AddChild("Gift");
  AddPicture(gift, "Rays", "M3/chips/halo_rays");
  AddPicture(gift, "Picture", kind.picture);
  effect.Add<ClipPlayer>(std::vector{sink}).Play();

  co_await WaitSeconds(kDropSeconds);
  // Chips may have fallen meanwhile, and nothing but a plain one may be replaced.
  if (!spot || !HoldsPlainChip(*spot)) spot = Take();
  // The spot may now be another than the one the gift sank onto, or none, in which case nothing is
  // placed.
  if (spot) Put(kind, *spot);
}

Routine PowerUpSpots::Finish() {
  if (effects.empty()) co_return;
  // One wait for all, counted from this call: 0.6 s covers the effect shown last.
  co_await WaitSeconds(kEffectSeconds);
  for (const Ref<Node>& effect : effects) {
    // An effect may already be gone, as the references do not keep the nodes in the scene.
    if (effect) effect->Destroy();
  }
}

}  // namespace tilenook
