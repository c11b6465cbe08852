/*
 * Clears the matches that the search has found and puts the earned power-ups in their place.
 * MatchSolutions narrows the list with TakeBest, lets ChooseBomb settle a cell and a power-up for
 * each match, and only then hits the contents. The power-ups are added after the hits, and plain
 * chips are drawn towards the chosen cell to finish. The cells in lastSwaped steer that choice and
 * are used up by it.
 */
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/session/session_info.h"
#include "engine/core/frame_time.h"
#include "rules/score/score_effect.h"
#include "rules/swap/match_three_swap_rule.h"

namespace tilenook {
namespace {

using Solution = MatchThreeSwapRule::Solution;

// At 7 a second the whole way takes about 1/7 of a second, roughly 0.14.
constexpr float kGatherSpeed = 7;  // of the whole way, a second

bool IsPlain(const ISlotContent& content) { return content.Is<IDefaultSlotContent>(); }

// The largest first, and no two that share a content.
std::vector<Solution> TakeBest(std::vector<Solution> solutions) {
  // Each cell of a match reports its own solution, so a row of three arrives three times and one
  // is kept. In an L of five the corner reports 5 and the other cells of its arms 3, so the L wins
  // whole. The stable sort lets the earlier of two equals win.
  std::ranges::stable_sort(solutions, std::greater{}, &Solution::Potential);
  std::vector<Solution> taken;
  std::vector<Ref<ISlotContent>> used;
  for (Solution& solution : solutions) {
    if (std::ranges::find_first_of(solution.contents, used) != solution.contents.end()) continue;
    used.insert(used.end(), solution.contents.begin(), solution.contents.end());
    taken.push_back(std::move(solution));
  }
  return taken;
}

// True for the corner of an L: with arms along x and y from (0, 0), the cell (1, 0) fails against
// (0, 1), which shares neither its column nor its row.
bool IsCrossing(const Slot& slot, const Solution& solution) {
  return std::ranges::all_of(solution.contents, [&](const Ref<ISlotContent>& content) {
    return content->slot->position.x == slot.position.x || content->slot->position.y == slot.position.y;
  });
}

void Gather(const Solution& solution, float t) {
  for (const Ref<ISlotContent>& content : solution.contents) {
    if (!content || !IsPlain(*content)) continue;
    Node& node = content->GetNode();
    // The start is the parent's position and not the node's own, which has moved since the last
    // frame; t therefore counts from a fixed point.
    node.SetPosition(Lerp(node.Parent()->Position(), solution.bombSlot->GetNode().Position(), t));
  }
}

}  // namespace

bool MatchThreeSwapRule::Combination::Accepts(const Solution& solution) const {
  if (solution.Potential() < minCount) return false;
  switch (type) {
    // A crossing match has both flags set, so it fails the Horizontal and Vertical rows and needs
    // a Cross row or one that ignores lines.
    case Type::Horizontal: return solution.horizontal && !solution.vertical;
    case Type::Vertical: return solution.vertical && !solution.horizontal;
    case Type::Cross: return solution.horizontal && solution.vertical;
    case Type::Square: return solution.square;
    default: return true;
  }
}

Routine MatchThreeSwapRule::MatchSolutions(std::vector<Solution> solutions) {
  if (!SessionInfo::IsPlaying()) co_return;
  solutions = TakeBest(std::move(solutions));
  ++matchDate;
  // All cells are chosen before the first hit, since the choice reads the slots and kinds of
  // contents that a hit may change.
  for (Solution& solution : solutions) ChooseBomb(solution);
  for (const Solution& solution : solutions) HitSolution(solution);

  for (const Solution& solution : solutions) {
    if (solution.bomb.empty()) continue;
    const IChip& powerUp = *Content::GetPrefab<IChip>(solution.bomb);
    FieldAssistant::Add(powerUp, solution.bombSlot.Get(), solution.color)->birthDate = matchDate;
  }
  for (float t = 0; t <= 1; t += kGatherSpeed * Time::Delta()) {
    for (const Solution& solution : solutions) Gather(solution, t);
    co_await NextFrame();
  }
}

// A power-up takes the place of a plain chip only.
void MatchThreeSwapRule::ChooseBomb(Solution& solution) {
  solution.bombSlot = GetCenteredSlot(solution, true);
  if (!solution.bombSlot) {
    // With no plain chip there is no power-up, but the score still needs a cell to rise from.
    solution.bombSlot = GetCenteredSlot(solution, false);
    return;
  }
  const auto row =
      std::ranges::find_if(combinations, [&](const auto& entry) { return entry.Accepts(solution); });
  if (row == combinations.end()) return;
  solution.bomb = row->bomb;
  RemoveFirst(lastSwaped, solution.bombSlot);
}

Slot* MatchThreeSwapRule::GetCenteredSlot(const Solution& solution, bool plainOnly) const {
  std::vector<Slot*> passing;
  for (const Ref<ISlotContent>& content : solution.contents) {
    if (!plainOnly || IsPlain(*content)) passing.push_back(content->slot.Get());
  }
  for (Slot* slot : passing) {
    if (tilenook::Contains(lastSwaped, slot)) return slot;
  }
  if (!solution.square && solution.horizontal && solution.vertical &&
      passing.size() == solution.contents.size()) {
    for (Slot* slot : passing) {
      if (IsCrossing(*slot, solution)) return slot;
    }
  }
  // A line found from its left end lists its contents in order, so three give index 1 and five
  // give index 2, the middle. A square uses the cell that it was found from.
  Slot* center = solution.contents[solution.square ? 0 : solution.contents.size() / 2]->slot.Get();
  return tilenook::Contains(passing, center) ? center : Utils::GetRandom(passing);
}

void MatchThreeSwapRule::HitSolution(const Solution& solution) {
  int score = 0;
  for (const Ref<ISlotContent>& content : solution.contents) {
    content->birthDate = -1;
    score += content->slot->Hit(HitReason::Matching);
  }
  ++matchTrick;
  ScoreEffect::ShowScore(solution.bombSlot->GetNode().Position(), score, solution.color);
}

}  // namespace tilenook
