/*
 * Shows a long list through a small pool of cells that are reused as the content scrolls. After
 * the base class has moved the content, Arrange sizes it for all entries, frees the cells that
 * went out of sight, gives free cells to entries that came in, and has PlaceCells position them. A
 * cell belongs to an entry while its index is set; kUnused marks it as free.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/core/lists.h"

namespace tilenook {

void RecyclingList::SetEntryCount(int newCount) {
  count = newCount;
  snapStep = snaps ? Pitch() : 0;
  // Back to the start before refilling, so that Arrange fills cells for the first entries and not
  // for the old position.
  SetOffset(0);
  RefillCells();
}

void RecyclingList::RefillCells() {
  for (Cell& cell : cells) cell.index = kUnused;
  Arrange();
}

Node* RecyclingList::CellOf(int index) const {
  const auto cell = std::ranges::find(cells, index, &Cell::index);
  // Free cells carry kUnused as their index, so a search for -1 would find one of them.
  return cell == cells.end() || index == kUnused ? nullptr : cell->node.Get();
}

void RecyclingList::JumpTo(int index) {
  SetOffset(std::clamp(OffsetOf(index), 0.0f, MaxOffset()));
  Arrange();
}

// The target needs no clamping here, as StepGlide clamps it on each step.
void RecyclingList::ScrollTo(int index, float seconds) { GlideTo(OffsetOf(index), seconds); }

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  Arrange();
}

// The room before the first entry and after the last, which lets a snapping list centre them.
float RecyclingList::EndMargin() const { return snaps ? (ViewLength() - Along(axis, cellSize)) / 2 : 0; }

float RecyclingList::OffsetOf(int index) const {
  const int line = index / lanes;
  return static_cast<float>(line) * Pitch();
}

void RecyclingList::Arrange() {
  const float length = count > 0 ? OffsetOf(count - 1) + Along(axis, cellSize) + 2 * EndMargin() : 0;
  RectTransform& strip = Content().GetRect();
  if (Along(axis, strip.SizeDelta()) != length) strip.SetSizeDelta(OnAxis(axis, length, 0));

  const float start = Offset() - EndMargin();
  const int first = std::max(0, FloorToInt(start / Pitch()) * lanes);
  const int end = std::min(count, CeilToInt((start + ViewLength()) / Pitch()) * lanes);
  // Cells are freed before any entry is shown, so Show can reuse them and adds one only when none
  // is free.
  for (Cell& cell : cells) {
    if (cell.index < first || cell.index >= end) cell.index = kUnused;
  }
  for (int index = first; index < end; ++index) {
    if (!CellOf(index)) Show(index);
  }
  PlaceCells();
}

void RecyclingList::Show(int index) {
  auto cell = std::ranges::find(cells, kUnused, &Cell::index);
  if (cell == cells.end()) {
    Node& node = Content().AddChild("Cell", [this](Node& made) {
      made.GetRect().SetSize(cellSize);
      buildCell(made);
    });
    node.GetRect().SetAnchor(axis == Axis::Horizontal ? Anchor::kLeft : Anchor::kTop);
    cell = cells.insert(cells.end(), {node});
  }
  cell->index = index;
  // Forgetting the old place makes PlaceCells raise onPlaceCell for the new entry even if the
  // number is the same.
  cell->place.reset();
  Node& node = *cell->node;
  node.SetActive(true);
  onFillCell.Raise(node, index);
}

void RecyclingList::PlaceCells() {
  // By index: a listener may refill the list.
  for (int i = 0; i < Count(cells); ++i) {
    Cell& cell = cells[i];
    Node& node = *cell.node;
    if (cell.index == kUnused) {
      if (node.IsActive()) node.SetActive(false);
      continue;
    }
    const float cellLength = Along(axis, cellSize);
    const float middle = EndMargin() + OffsetOf(cell.index) + cellLength / 2;
    const float place = (middle - Offset() + cellLength / 2) / (ViewLength() + cellLength);
    // Lanes are centred on the strip: three lanes give -1, 0 and 1, two give -0.5 and 0.5.
    const float lane = static_cast<float>(cell.index % lanes) - static_cast<float>(lanes - 1) / 2;
    const Vec2 position = OnAxis(axis, middle, lane * Across(axis, cellSize + spacing)) * Vec2{1, -1};
    if (node.GetRect().AnchoredPosition() != position) node.GetRect().SetAnchoredPosition(position);
    if (std::exchange(cell.place, place) != place) onPlaceCell.Raise(node, place);
  }
}

}  // namespace tilenook
