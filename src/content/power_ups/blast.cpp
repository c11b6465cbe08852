/*
 * Spreads a power-up's hit over the board in timed steps, along lines or in square rings. Each
 * routine keeps one Blast for its whole run, and Strike uses it to remember the cells and large
 * chips already dealt with, so overlapping paths do not strike a cell twice.
 */
#include "content/power_ups/blast.h"

#include "board/field/slot.h"
#include "board/session/session_info.h"
#include "engine/core/lists.h"
#include "progression/game_status.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr float kLineStepSeconds = 0.06f;
constexpr float kRingSeconds = 0.1f;
// Sides go round in eight steps, so two of them make 90 degrees.
constexpr int kQuarterTurn = 2;

void StrikeAcross(Blast& blast, int2 target, Side heading, const LineRun& run) {
  if (const Slot* slot = Slot::GetActive(target)) {
    IChip::Explode(slot->GetNode().Position(), run.pushRadius, run.pushForce);
  }
  blast.Strike(target, run.onLine);
  for (int distance = 1; distance <= run.offset; ++distance) {
    for (const int turn : {-kQuarterTurn, kQuarterTurn}) {
      blast.Strike(target + Utils::ToInt2(Utils::RotateSide(heading, turn)) * distance, run.acrossLine);
    }
  }
}

}  // namespace

void Blast::Strike(int2 position, Burying burying) {
  Slot* slot = Slot::GetActive(position);
  if (!slot || Contains(struck, position)) return;
  struck.push_back(position);

  // Held before the hit, which may empty the slot, as the check for a large chip comes after it.
  const Ref<IChip> chip = slot->chip;
  if (chip && Contains(largeChips, chip)) {
    // The chip has had its one hit; a further cell of it can still have its covering block hit.
    if (burying == Burying::Hit && slot->block.As<ISlotRendererBlocker>())
      slot->Hit(HitReason::BombExplosion);
    return;
  }
  slot->HitAndScore(HitReason::BombExplosion);
  if (const auto* large = chip.As<IMultiSlot>(); large && large->CountAsASlot()) largeChips.push_back(chip);
}

Routine RunLines(int2 origin, LineRun run) {
  Blast blast;
  std::ranges::sort(run.sides);
  for (int step = run.firstStep; !run.sides.empty(); ++step) {
    // Loops over a copy, because sides that leave the board are erased inside the loop.
    for (const Side side : std::vector(run.sides)) {
      const int2 target = origin + Utils::ToInt2(side) * step;
      if (SessionInfo::current->activeArea.IsItInclude(target)) {
        StrikeAcross(blast, target, side, run);
      } else {
        // In a row of cells 0 to 8, starting from 2 at step 1, the left side drops out at step 3
        // and the right at step 7. A gap inside the area does not end a line.
        std::erase(run.sides, side);
      }
    }
    co_await WaitSeconds(kLineStepSeconds);
  }
}

Routine RunRings(int2 center, int rings) {
  Blast blast;
  // Starting at 1 leaves the centre out: two rings cover at most 8 + 16 cells.
  for (int ring = 1; ring <= rings; ++ring) {
    for (const Ref<Slot>& slot : Slot::allActive) {
      if (slot->position.EightSideDistanceTo(center) == ring)
        blast.Strike(slot->position, Blast::Burying::Hit);
    }
    co_await WaitSeconds(kRingSeconds);
  }
}

void CountUnlessBonus(Status status, int amount) {
  if (!SessionInfo::current->rule->bonus) GameStatus::Instance().Add(status, amount);
}

}  // namespace tilenook
