/*
 * Picks the chip whose Mixing decides the outcome and then waits for that routine to end.
 */
#include "content/mixes/i_mixable_chip_mix.h"

#include "board/field/i_chip.h"
#include "engine/core/log.h"

namespace tilenook {

void IMixableChipMix::Prepare(IChip& first, IChip& second) {
  auto* one = first.As<IMixable>();
  auto* other = second.As<IMixable>();
  // Against another IMixable the first chip needs a strictly higher priority; at 2 against 2 the
  // second one's logic runs.
  if (one && (!other || one->GetMixingLogicPriority() > other->GetMixingLogicPriority())) {
    logic = one->Mixing(second);
  } else if (other) {
    logic = other->Mixing(first);
  } else {
    Log::Error("IMixableChipMix: one of mixed chips must implement IMixable interface");
  }
}

Routine IMixableChipMix::Destroying() {
  if (logic.IsRunning()) co_await logic;
}

}  // namespace tilenook
