#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace tilenook {

// A scroll view over any number of equal entries, shown by the few cells that are in sight.
class RecyclingList : public ScrollView {
 public:
  // `buildCell` fills a new, empty node of the cell size.
  RecyclingList(Axis axis, Vec2 cellSize, Builder buildCell)
      : ScrollView(axis), cellSize(cellSize), buildCell(std::move(buildCell)) {}

  // Shows this many entries from the first, filling the cells inside the call.
  void SetEntryCount(int newCount);
  // Fills the cells in sight again.
  void RefillCells();
  // The cell that now shows an entry, or null.
  Node* CellOf(int index) const;

  // The scroll position counted in entries (in lines of them, with several lanes).
  float Position() const { return Offset() / Pitch(); }
  void JumpTo(int index);
  void ScrollTo(int index, float seconds);

  // Set these before SetEntryCount.
  Vec2 spacing;
  int lanes = 1;       // Cells side by side across the direction of scrolling.
  bool snaps = false;  // Comes to rest with an entry in the middle of the view.

  Event<Node&, int> onFillCell;  // A cell now shows this entry.
  // Where a cell now is: 0 as it leaves at the start of the view, 0.5 in the middle, 1 at the far end.
  Event<Node&, float> onPlaceCell;

 protected:
  void OnLateUpdate() override;

 private:
  static constexpr int kUnused = -1;

  struct Cell {
    Ref<Node> node;
    int index = kUnused;
    std::optional<float> place;
  };

  float Pitch() const { return Along(axis, cellSize + spacing); }
  float EndMargin() const;
  float OffsetOf(int index) const;
  void Arrange();
  void Show(int index);
  void PlaceCells();

  Vec2 cellSize;
  Builder buildCell;
  int count = 0;
  std::vector<Cell> cells;
};

}  // namespace tilenook
