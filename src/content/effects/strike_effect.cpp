/*
 * Runs a flight from start to end. Logic announces the start, Fly moves the node once a frame
 * until GetNewPosition gives the target, and Logic then reports the arrival and lets the last clip
 * finish. Until the arrival is dealt with, an entry in gravityLockers can hold the board.
 */
#include "content/effects/strike_effect.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/field/field_assistant.h"
#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

Routine StrikeEffect::Logic() {
  if (gravityLocker) ISlotContent::gravityLockers.Add(*this);
  Announce("OnAwake");
  while (shouldWaitForAwakeAnim && animator && animator->IsPlaying("OnAwake")) co_await NextFrame();
  LeaveBehind("OnAwake");

  co_await Fly();

  LeaveBehind("OnDeath");
  Announce("OnDeath");
  Reach();
  // Awaited before the lock is lifted, so chips stay put during it; Death comes after, so a fading
  // trail holds nothing up.
  if (arrival.IsRunning()) co_await arrival;
  ISlotContent::gravityLockers.Remove(*this);
  co_await Death();
  while (animator && animator->IsPlaying()) co_await NextFrame();
  isComplete = true;
}

Routine StrikeEffect::Fly() {
  // Read only now, after any wait for the awake clip, as NodeEffect blends from this point.
  startPosition = GetNode().Position();
  while (true) {
    if (target) targetPosition = target->Position();
    const Vec2 position = GetNewPosition(targetPosition);
    const bool arrived = glm::distance(position, targetPosition) < kArrivalDistance;
    GetNode().SetPosition(position + Vec2(0, arrived ? 0 : Time::Delta()));
    if (arrived) co_return;
    co_await NextFrame();
  }
}

void StrikeEffect::Announce(std::string_view moment) {
  if (sound) sound->Play(moment);
  if (animator) animator->Play(moment);
}

void StrikeEffect::LeaveBehind(std::string_view child) {
  Node* node = GetNode().Find(child);
  if (!node) return;
  // Detached so that it does not go with the flight's node, and kept at its place in the world.
  node->SetParent(nullptr, Keep::World);
  FieldAssistant::Adopt(*node);
  node->SetActive(true);
}

}  // namespace tilenook
