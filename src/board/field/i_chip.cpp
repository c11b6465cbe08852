/*
 * Moves chips towards the centres of their cells and lights up power-ups that touch. Physics runs
 * for a chip's whole life: each frame it lets the cell react and, when the chip is off centre or
 * pushed, waits for Travel to finish. Travel spends the impulse first, then falls, then lands.
 * Explode only adds to `impuls`, which the chip's own routine uses up later. Glow and hint
 * flashing share one swap handler that ends them both.
 */
#include "board/field/i_chip.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/field/i_block.h"
#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

// An impulse is a speed that dies away within a tenth of a second.
constexpr float kMaxImpulse = 2.5f;
constexpr float kMinImpulse = 0.5f;
// From the cap of 2.5 down to 0.5 at 22 a second takes 2 / 22, or about 0.09 seconds; the
// remainder is dropped at once.
constexpr float kImpulseDecay = 22;
// Further than this from the centre on an axis, a chip heads along that axis at full speed.
constexpr float kAxisTolerance = 0.1f;

// Gives a direction of length one. From (0.4, 0.8) both axes pull equally, so the chip moves
// diagonally; once x is within 0.1 its pull shrinks with the distance and the path bends to the
// vertical.
Vec2 HeadingHome(Vec2 offset) {
  const auto along = [](float distance) {
    return std::abs(distance) > kAxisTolerance ? -std::copysign(1.0f, distance) : -distance;
  };
  return Normalized({along(offset.x), along(offset.y)});
}

// Room for a full board before the list of chips is first pruned.
constexpr size_t kChipsOfABoard = 81;

}  // namespace

void IChip::Explode(Vec2 center, float radius, float force) {
  const float strength = Project::main->explosion_multiplier * force;
  for (const Ref<IChip>& entry : chips) {
    IChip* chip = entry.Get();
    // IsActiveContent also proves that there is a cell, so it must come before the look at the
    // cell's block.
    if (!chip || chip->IsKilled() || !chip->IsActiveContent() || chip->slot->block) continue;
    const Vec2 away = chip->GetNode().Position() - center;
    // The push grows with `away` but fades with the square of nearness. With a radius of 4, a chip
    // at distance 1 gets 0.75 * 0.75 = 0.56 of the strength, and one at distance 3 gets 3 * 0.0625
    // = 0.19. Outside the radius nearness is negative and nothing is added.
    const float nearness = (radius - glm::length(away)) / radius;
    if (nearness >= 0) chip->impuls += away * strength * nearness * nearness;
  }
}

void IChip::Initialize() {
  ISlotContent::Initialize();
  // The limit starts at 0, so the first chip sets it to 81. If 50 chips survive a later sweep, the
  // next comes at 181, which keeps sweeps rare however many chips are made.
  if (chips.size() >= chipsToPrune) {
    std::erase_if(chips, [](const Ref<IChip>& chip) { return !chip || chip->IsKilled(); });
    chipsToPrune = 2 * chips.size() + kChipsOfABoard;
  }
  chips.emplace_back(*this);
  StartRoutine(Physics());
  if (Is<IBomb>()) StartRoutine(NearbyConditions());
}

void IChip::OnLand() {
  if (animator) animator->Play("Landing");
  if (sound && IsActiveContent()) sound->Play("Landing");
}

Routine IChip::Physics() {
  // A new chip gets its cell from the Setup that follows its creation, so `slot` is read only at
  // the end of the frame.
  co_await EndOfFrame();
  if (slot) CheckSlotRendererBlocker(*slot);
  while (true) {
    co_await NextFrame();
    // A chip being destroyed is left to its destroy sequence, and does not get as far as the test
    // for a missing cell, which would kill it.
    if (!SessionInfo::IsPlaying() || destroying || IsKilled()) continue;
    if (!slot) break;
    // If the cell hands the chip on, its local position is no longer zero and Travel starts in
    // this same frame.
    slot->GravityReaction();
    if (GetNode().LocalPosition() != Vec2{} || impuls != Vec2{}) co_await Travel();
  }
  Kill();
}

Routine IChip::Travel() {
  falling = true;
  while (!destroying && (GetNode().LocalPosition() != Vec2{} || impuls != Vec2{})) {
    if (impuls != Vec2{}) {
      FollowImpulse();
    } else if (!Fall()) {
      // An impulse that arrives during the landing is not lost: Physics finds it on a later frame
      // and starts Travel again.
      co_await Land();
      break;
    }
    if (slot) {
      if (Is<IBomb>()) HideChipGlow();
      SpriteHelper::SortForCell(*this, *slot);
      CheckSlotRendererBlocker(*slot);
    }
    co_await NextFrame();
  }
  falling = false;
  // Zero tells Fall to begin the next fall at the starting speed.
  velocity = 0;
}

// One frame of falling. False when the chip is about to reach a cell that it cannot leave.
bool IChip::Fall() {
  const Project& settings = *Project::main;
  if (velocity == 0) velocity = settings.chip_start_velosity;
  velocity = std::min(velocity + settings.chip_acceleration * Time::Delta(), settings.chip_max_velocity);

  // A fast chip counts as close from one step away, or it would jump to and fro over the centre.
  const float step = velocity * Time::Delta();
  const float distance = glm::length(GetNode().LocalPosition());
  // At 60 frames a second the first test holds within about 0.13 of the centre. At a speed of 10 a
  // step is 0.17, so the second test takes over.
  const bool close = distance * distance < Time::Delta() || distance <= step;
  // The cell is asked only when the chip is close. If it passes the chip on, the fall continues at
  // the speed reached, without a stop at each cell.
  if (close && (!slot || !slot->GravityReaction())) return false;

  // Read again, as GravityReaction may just have put the chip under another cell.
  const Vec2 offset = GetNode().LocalPosition();
  GetNode().SetLocalPosition(offset + HeadingHome(offset) * step);
  return true;
}

Routine IChip::Land() {
  while (GetNode().LocalPosition() != Vec2{} && !destroying) {
    // MoveTowards stops exactly at its target, which the comparisons with zero here and in Physics
    // depend on.
    GetNode().SetLocalPosition(MoveTowards(GetNode().LocalPosition(), {}, velocity * Time::Delta()));
    co_await NextFrame();
  }
  if (slot) CheckSlotRendererBlocker(*slot);
  // Clearing the flag makes OnLand run once, until something sets `toLand` again.
  if (!destroying && std::exchange(toLand, false)) OnLand();
}

void IChip::FollowImpulse() {
  const float distance = glm::length(GetNode().LocalPosition());
  if (slot && distance * distance < Project::main->slot_offset / 2) slot->GravityReaction();

  // Caps the length and keeps the direction: (3, 4) has length 5 and becomes (1.5, 2).
  impuls = MoveTowards({}, impuls, kMaxImpulse);
  const bool spent = glm::length(impuls) < kMinImpulse;
  // An IAntiGravity chip stays put, but its impulse still decays below, or Travel would not end.
  if (!spent && !Is<IAntiGravity>())
    GetNode().SetLocalPosition(GetNode().LocalPosition() + impuls * Time::Delta());
  impuls = spent ? Vec2{} : MoveTowards(impuls, {}, kImpulseDecay * Time::Delta());
}

void IChip::CheckSlotRendererBlocker(const Slot& cell) {
  if (!cell.block.As<ISlotRendererBlocker>()) {
    // Only a hidden chip is restored, so any other scale is left alone.
    if (GetNode().LocalScale() == Vec2{}) GetNode().SetLocalScale(1);
    return;
  }
  const auto* large = cell.chip.As<IMultiSlot>();
  // A chip over several cells stays visible while one of them is free of blocks. Entries can be
  // null where there is no cell.
  const bool sticksOut =
      large && std::ranges::any_of(large->GetFilledSlot(), [](Slot* part) { return part && !part->block; });
  GetNode().SetLocalScale(sticksOut ? 1 : 0);
}

void IChip::ParentRemove() {
  if (slot) slot->SetChip(nullptr);
}

Routine IChip::NearbyConditions() {
  while (SessionInfo::Mode() != PlayingMode::Bonus) {
    co_await NextFrame();
    if (TouchesPowerUp()) {
      ShowChipGlow();
    } else {
      HideChipGlow();
    }
  }
}

bool IChip::TouchesPowerUp() const {
  return slot && std::ranges::any_of(Utils::straightSides, [this](Side side) {
           const ISlotContent* content = slot->Near(side) ? slot->Near(side)->GetCurrentContent() : nullptr;
           return content && content->Is<IBomb>();
         });
}

void IChip::ShowChipGlow() {
  if (!chipGlow || chipGlow->IsActive() || glowDisabled || SessionInfo::Mode() == PlayingMode::Bonus) return;
  chipGlow->SetActive(true);
  ListenToSwaps();
}

void IChip::HideChipGlow() {
  if (chipGlow) chipGlow->SetActive(false);
}

void IChip::Flashing() {
  flashing = true;
  Perform("Flashing");
  ListenToSwaps();
}

void IChip::StopFlashing() {
  if (std::exchange(flashing, false) && animator) animator->Complete("Flashing");
}

void IChip::ListenToSwaps() {
  Project::onSwapSuccess.Resubscribe(*this, [this] {
    // The handler removes itself, so it serves a single swap.
    Project::onSwapSuccess.Unsubscribe(*this);
    StopFlashing();
    HideChipGlow();
  });
}

}  // namespace tilenook
