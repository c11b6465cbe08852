/*
 * Turns the project-wide signal for contents about to be destroyed into calls to the neighbours of
 * a match, and lets a chip count each match once.
 */
#include "content/obstacles/base/neighbours.h"

#include "board/session/project.h"
#include "board/session/session_info.h"
#include "rules/level_rule.h"

namespace tilenook {

void ListenToMatchesBeside(ISlotContent& owner, MatchListener listener) {
  Project::onSlotContentPrepareToDestroy.Subscribe(
      owner, [&owner, listener = std::move(listener)](ISlotContent& matched) {
        if (matched.hitReason != HitReason::Matching || &matched == &owner) return;
        if (owner.destroying || !owner.slot || !matched.slot) return;
        const auto offer = [&](Slot* cell) {
          if (cell && cell->position.FourSideDistanceTo(matched.slot->position) <= 1)
            listener(matched, *cell);
        };
        if (const auto* large = owner.As<IMultiSlot>()) {
          // Each cell is offered by itself, so `touched` is the very cell that the match reached.
          std::ranges::for_each(large->GetFilledSlot(), offer);
        } else {
          offer(owner.slot.Get());
        }
      });
}

bool FirstInThisMatch(IChip& chip) {
  const int date = SessionInfo::current->rule->matchDate;
  // Asking also marks the chip: with 6 stored in match 7, the first call stores 7 and gives true,
  // and the next finds 7 and gives false.
  return std::exchange(chip.layerDecreasedDate, date) != date;
}

}  // namespace tilenook
