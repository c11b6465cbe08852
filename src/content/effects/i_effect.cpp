/*
 * Starts an effect at most once and kills it when it reports that it is over. Play launches what
 * the subclass supplies, and KillTimer then waits on UntilComplete.
 */
#include "content/effects/i_effect.h"

#include "board/field/content_animator.h"
#include "board/field/content_sound.h"
#include "board/field/field_assistant.h"
#include "content/effects/set_sprite_color.h"
#include "engine/animation/trail.h"

namespace tilenook {

void IEffect::Initialize() {
  sound = GetNode().Get<ContentSound>();
  animator = GetNode().Get<ContentAnimator>();
}

void IEffect::Play() {
  if (std::exchange(isStarted, true)) return;
  // An effect that is part of another template was never emitted.
  if (!original) IEffect::Initialize();
  GetNode().SetActive(true);
  if (auto* trail = GetNode().Get<Trail>()) trail->Clear();
  Launch();
  // Comes after Launch because ParticleEffect sets its deathTime there; a timer started sooner
  // could read 0 and kill the effect at once.
  if (killAfterLifetime) StartRoutine(KillTimer());
  if (!GetNode().Parent()) FieldAssistant::Adopt(GetNode());
}

void IEffect::Repaint(ItemColor color) { SetSpriteColor::RepaintAll(GetNode(), color); }

Wait IEffect::UntilComplete() const {
  return WaitUntil([this] { return IsComplete(); });
}

Routine IEffect::KillTimer() {
  co_await UntilComplete();
  Kill();
}

}  // namespace tilenook
