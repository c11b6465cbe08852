#pragma once

#include <limits>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/widgets/axis.h"
#include "engine/widgets/measurable.h"

namespace tilenook {

// The base of layouts and fitters. They act at the end of every frame, and move a child only when its
// place has changed, so a tween on a child is left alone. Disable or remove one and all stays where it is.
class Layout : public Component {
 public:
  // Lays out a node and everything under it at once, even while the node is hidden.
  static void Rebuild(Node& node);
  // For the frame loop.
  static void UpdateAll();

 protected:
  void OnAttach() override { GetNode().GetRect(); }
  void OnEnable() override;
  void OnDisable() override;

  // The passes, in this order: parents first, children first, parents first. True when a size changed.
  virtual bool SizeChildren() { return false; }
  virtual bool SizeSelf() { return false; }
  virtual void PlaceChildren(bool /*force*/) {}

 private:
  static void Run(const std::vector<Ref<Layout>>& parentsFirst, bool force);
};

// Arranges the active children of its node.
class LayoutGroup : public Layout, public Measurable {
 public:
  Padding padding;
  Vec2 alignment = Anchor::kCenter;  // Where the children sit when there is room to spare.

 protected:
  // The children to arrange, in order.
  std::vector<RectTransform*> Items() const;
  // The rectangle inside the padding, measured from the node's top left corner.
  Rect Room() const;
  // The bottom left corner of each item, measured likewise.
  virtual std::vector<Vec2> Corners(const std::vector<RectTransform*>& items) const = 0;

  void OnEnable() override;
  void PlaceChildren(bool force) override;

 private:
  std::vector<std::pair<ObjectId, Vec2>> placed;
};

// Puts children of any size in a line: see RowLayout and ColumnLayout.
class LineLayout : public LayoutGroup {
 public:
  Vec2 PreferredSize() override;

  float spacing;
  bool stretchChildren = false;  // Makes them as high as the row, or as wide as the column.

 protected:
  LineLayout(Axis axis, float spacing) : spacing(spacing), axis(axis) {}

  bool SizeChildren() override;
  std::vector<Vec2> Corners(const std::vector<RectTransform*>& items) const override;

 private:
  Vec2 Extent(const std::vector<RectTransform*>& items) const;

  Axis axis;
};

// Left to right.
class RowLayout : public LineLayout {
 public:
  explicit RowLayout(float spacing = 0) : LineLayout(Axis::Horizontal, spacing) {}
};

// Top to bottom.
class ColumnLayout : public LineLayout {
 public:
  explicit ColumnLayout(float spacing = 0) : LineLayout(Axis::Vertical, spacing) {}
};

// Gives all children one size and sets them in rows from the top. A short last row is aligned on its own.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
      : cellSize(cellSize), spacing(spacing), columns(columns) {}

  Vec2 PreferredSize() override;

  Vec2 cellSize;
  Vec2 spacing;
  int columns;             // 0: as many as fit.
  bool fromRight = false;  // Each row starts at its right end, for a language read from the right.

 protected:
  bool SizeChildren() override;
  std::vector<Vec2> Corners(const std::vector<RectTransform*>& items) const override;

 private:
  int ColumnCount() const;
  Vec2 Extent(int count) const;
};

// Keeps its node out of the parent's layout, as for a backdrop or a badge.
class IgnoreLayout : public Component {};

enum class Fit { Width, Height, Both };

// Sizes its node to the text or layout on it. A text in a layout needs one to take just the room it uses.
class ContentFitter : public Layout {
 public:
  explicit ContentFitter(Fit fit = Fit::Both) : fit(fit) {}

  Fit fit;
  Vec2 maxSize{std::numeric_limits<float>::max()};  // A text wraps at this width.

 protected:
  bool SizeSelf() override;
};

}  // namespace tilenook
