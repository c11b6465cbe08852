#include "content/mixes/i_chip_mix.h"

#include "board/field/content_sound.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "content/effects/i_effect.h"

namespace tilenook {

void IChipMix::Prepare(IChip& /*first*/, IChip& second) { position = second.slot->position; }

Routine IChipMix::Process() {
  if (const auto* sound = GetNode().Get<ContentSound>()) sound->Play("OnAwake");
  ISlotContent::gravityLockers.Add(*this);
  if (!mixEffect.empty()) {
    auto& effect = Content::Emit<IEffect>(mixEffect);
    effect.GetNode().SetPosition(GetNode().Position());
    OnCreateDestroyingEffect(effect);
    effect.Play();
  }
  // Run on its own, so that a failure in it cannot leave the board locked.
  co_await StartRoutine(Destroying());
  ISlotContent::gravityLockers.Remove(*this);
  Kill();
}

}  // namespace tilenook
