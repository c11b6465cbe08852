/*
 * Looks at the board for matches and for swaps that would make one. MatchAnaliz judges a single
 * cell by its lines and squares through MatchColor; FindSolutions and IsThereAnySolutions ask it
 * for the active cells as they lie. FindMoves asks through AnalizSwap, which exchanges two chips
 * for the moment of the question and puts them back. Mixes and colourless power-ups count as moves
 * without any match.
 */
#include "board/field/slot.h"
#include "engine/core/lists.h"
#include "rules/swap/match_three_swap_rule.h"

namespace tilenook {
namespace {

using Contents = std::vector<Ref<ISlotContent>>;

constexpr int kColorlessPotential = 10;

// The colour that a cell brings to a match. A chip that covers several cells brings none.
ItemColor MatchColorAt(const Slot* slot) {
  const ISlotContent* content = slot && slot->isActiveSlot ? slot->GetCurrentContent() : nullptr;
  // Unknown also stands for a missing or inactive cell, so callers can pass a null neighbour.
  return content && !content->Is<IMultiSlot>() ? content->GetColor() : ItemColor::Unknown;
}

bool Matches(const Slot* slot, ItemColor color) {
  return ItemColorUtils::IsMatchWith(MatchColorAt(slot), color);
}

// The matching contents on both sides of a cell.
Contents LineThrough(const Slot& slot, Side side, ItemColor color) {
  Contents line;
  for (const Side way : {side, Utils::MirrorSide(side)}) {
    // The run ends at the first cell that does not match, a null neighbour included. The starting
    // cell is left out: with two matching cells on the right and one on the left the line holds 3,
    // those on the right first.
    for (const Slot* next = slot.Near(way); Matches(next, color); next = next->Near(way)) {
      line.emplace_back(next->GetCurrentContent());
    }
  }
  return line;
}

// The other three contents of each square of one colour that the cell is part of.
Contents SquaresAround(const Slot& slot, ItemColor color) {
  Contents found;
  // Each turn tests one corner: a side, the diagonal next to it and the side after that.
  // Neighbouring squares share a content, so the result can hold it twice; AppendNew drops the
  // repeat. In a block of 3 by 2, the middle cell of a long edge finds 6 entries, of which 5
  // differ.
  for (const Side side : Utils::straightSides) {
    const std::array corner{slot.Near(side), slot.Near(Utils::RotateSide(side, 1)),
                            slot.Near(Utils::RotateSide(side, 2))};
    if (!std::ranges::all_of(corner, [&](const Slot* near) { return Matches(near, color); })) continue;
    for (const Slot* near : corner) found.emplace_back(near->GetCurrentContent());
  }
  return found;
}

void AppendNew(Contents& list, const Contents& more) {
  for (const Ref<ISlotContent>& content : more) {
    if (!Contains(list, content)) list.push_back(content);
  }
}

}  // namespace

// Fixed and large chips stay where they are. A chip in a bubble is the current content, and may move.
bool MatchThreeSwapRule::CanSwap(const Slot* slot) {
  if (!slot || !slot->isActiveSlot || !slot->gravity || !slot->chip) return false;
  const IChip& chip = *slot->chip;
  return slot->GetCurrentContent() == &chip && !chip.Is<IAntiGravity>() && !chip.Is<IMultiSlot>();
}

bool MatchThreeSwapRule::IsColorlessPowerUp(const IChip& chip) {
  return chip.Is<IBomb>() && !chip.Is<IColored>();
}

const BombMix* MatchThreeSwapRule::FindMix(const IChip& a, const IChip& b) const {
  // One power-up is enough, since a mix may pair it with a plain chip; two plain chips never mix.
  // The result points into bombMixes and holds only while that table is unchanged.
  if (!a.Is<IBomb>() && !b.Is<IBomb>()) return nullptr;
  const auto found = std::ranges::find(bombMixes, Pair<std::string>{a.Name(), b.Name()}, &BombMix::GetPair);
  return found == bombMixes.end() ? nullptr : &*found;
}

std::optional<MatchThreeSwapRule::Solution> MatchThreeSwapRule::MatchAnaliz(const Slot& slot) const {
  const ItemColor color = MatchColorAt(&slot);
  // A universal chip has no colour of its own to search for, so it tries the colour of each
  // straight neighbour and keeps the largest match. With two reds to the right and three blues
  // above, blue wins with 4 against 3. On a tie the side tried first stays.
  if (color != ItemColor::Universal) return MatchColor(slot, color);

  std::optional<Solution> best;
  for (const Side side : Utils::straightSides) {
    auto solution = MatchColor(slot, MatchColorAt(slot.Near(side)));
    if (solution && (!best || solution->Potential() > best->Potential())) best = std::move(solution);
  }
  return best;
}

std::optional<MatchThreeSwapRule::Solution> MatchThreeSwapRule::MatchColor(const Slot& slot,
                                                                           ItemColor color) const {
  if (!ItemColorUtils::IsPhysicalColor(color)) return std::nullopt;
  const Contents row = LineThrough(slot, Side::Right, color);
  const Contents column = LineThrough(slot, Side::Top, color);
  const Contents square = squares ? SquaresAround(slot, color) : Contents{};
  // The cell itself is not in the lists, so two others make a line of three. A shorter run adds
  // nothing to the match: two others in the row and one in the column give 3 contents, not 4,
  // unless a square brings that one in.
  if (row.size() < 2 && column.size() < 2 && square.empty()) return std::nullopt;

  Solution solution{.contents = {slot.GetCurrentContent()},
                    .color = color,
                    .position = slot.position,
                    .vertical = column.size() > 1,
                    .horizontal = row.size() > 1,
                    .square = !square.empty()};
  if (solution.horizontal) AppendNew(solution.contents, row);
  if (solution.vertical) AppendNew(solution.contents, column);
  AppendNew(solution.contents, square);
  return solution;
}

std::vector<MatchThreeSwapRule::Solution> MatchThreeSwapRule::FindSolutions() const {
  std::vector<Solution> solutions;
  // A match is reported once for each of its cells; MatchSolutions sorts out the overlaps.
  for (const Ref<Slot>& slot : Slot::allActive) {
    if (auto solution = MatchAnaliz(*slot)) solutions.push_back(std::move(*solution));
  }
  return solutions;
}

// Stops at the first: a shuffle asks up to a hundred times in one frame.
bool MatchThreeSwapRule::IsThereAnySolutions() {
  return std::ranges::any_of(Slot::allActive,
                             [this](const Ref<Slot>& slot) { return MatchAnaliz(*slot).has_value(); });
}

std::vector<MatchThreeSwapRule::Move> MatchThreeSwapRule::FindMoves(size_t most) const {
  std::vector<Move> moves;
  // Two directions are enough: a swap to the left or down is the same pair seen from the other
  // cell.
  for (const Side side : {Side::Right, Side::Top}) {
    for (const Ref<Slot>& slot : Slot::allActive) {
      if (!CanSwap(slot.Get()) || !CanSwap(slot->Near(side))) continue;
      Move move = AnalizSwap(*slot, *slot->Near(side));
      if (move.potencial <= 0) continue;
      moves.push_back(std::move(move));
      if (moves.size() == most) return moves;
    }
  }
  return moves;
}

// What the swap would achieve. The board is left as it was.
MatchThreeSwapRule::Move MatchThreeSwapRule::AnalizSwap(Slot& from, Slot& to) const {
  Move move{.from = from.position, .to = to.position};
  const bool mixes = FindMix(*from.chip, *to.chip) != nullptr;
  if (mixes || IsColorlessPowerUp(*from.chip) || IsColorlessPowerUp(*to.chip)) {
    move.solution.contents = {from.chip, to.chip};
    move.potencial = mixes ? kMixPotential : kColorlessPotential;
    return move;
  }
  // Exchanging equal colours leaves the pattern as it was, so the potential stays 0 and FindMoves
  // drops the move.
  if (from.chip->GetColor() == to.chip->GetColor()) return move;

  // Only the slots' references change places; the chips' nodes do not move. Nothing may return
  // between this line and the swap back, or the board would keep the trial.
  std::swap(from.chip, to.chip);
  for (const Slot* slot : {&from, &to}) {
    auto solution = MatchAnaliz(*slot);
    if (!solution) continue;
    // Both chips may match at once: 3 and 4 make a potential of 7, while the solution kept is the
    // one of 4. On a tie the one at `to` replaces the one at `from`.
    move.potencial += solution->Potential();
    if (solution->Potential() >= move.solution.Potential()) move.solution = std::move(*solution);
  }
  std::swap(from.chip, to.chip);
  return move;
}

}  // namespace tilenook
