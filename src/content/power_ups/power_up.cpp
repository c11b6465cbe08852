/*
 * Switches the clips of a power-up as it appears, lands and is released, and gives its subclasses
 * the count and the wait that their firing needs.
 */
#include "content/power_ups/power_up.h"

#include "board/field/content_animator.h"
#include "board/field/slot.h"
#include "content/power_ups/blast.h"
#include "rules/tap/match_click_rule.h"

namespace tilenook {

void PowerUp::Initialize() {
  IChip::Initialize();
  animator->Play("Awake");
  animator->CompleteAndPlay("Idle");
}

// While "Awake" plays, the base class's landing is skipped as well.
void PowerUp::OnLand() {
  // A new power-up often drops at once; that must not cut its entrance short.
  if (animator->IsPlaying("Awake")) return;
  IChip::OnLand();
  animator->CompleteAndPlay("Idle");
}

void PowerUp::OnUnpress() {
  IChip::OnUnpress();
  animator->CompleteAndPlay("Idle");
}

void PowerUp::Explode() { slot->HitAndScore(); }

void PowerUp::CountFiring() {
  CountUnlessBonus(Status::generate_keys);
  CountUnlessBonus(Status::destroy_power_up);
}

Wait PowerUp::WaitWhileVanishing() const {
  // The lambda holds the animator instead of the chip, and a null one ends the wait.
  return WaitWhile([clips = animator] { return clips && clips->IsPlaying("Destroying"); });
}

bool TapRuleExclusive::IsCompatibleWith(const LevelRule* rule) const {
  return rule && rule->Is<MatchClickRule>();
}

}  // namespace tilenook
