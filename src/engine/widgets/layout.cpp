/*
 * Sizes and places the children of layout nodes, for all enabled layouts in UpdateAll or for one
 * subtree in Rebuild. Run repeats two sizing passes, one that lets parents stretch children and
 * one that fits nodes to their content, until sizes settle or the rounds run out, and only then
 * places the children. Line and grid layouts supply the sizes and corners, while LayoutGroup does
 * the placing for both.
 */
#include "engine/widgets/layout.h"

#include "engine/core/lists.h"

namespace tilenook {
namespace {

// Sizes pass through anchors and come back a rounding error off; that is no change.
constexpr float kTolerance = 0.001f;

std::vector<Ref<Layout>> enabledLayouts;

int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

bool Resize(RectTransform& rect, Vec2 size) {
  if (glm::distance(rect.Size(), size) <= kTolerance) return false;
  rect.SetSize(size);
  return true;
}

// The length of `count` equal things with gaps between them.
float Span(int count, float size, float gap) {
  // Three things of 10 with gaps of 2 take 3 * 12 - 2 = 34. Without the check for zero, an empty
  // line would come out at minus one gap.
  return count > 0 ? static_cast<float>(count) * (size + gap) - gap : 0;
}

}  // namespace

void Layout::OnEnable() { enabledLayouts.emplace_back(this); }
void Layout::OnDisable() { std::erase(enabledLayouts, this); }

void Layout::Rebuild(Node& node) {
  std::vector<Ref<Layout>> layouts;
  for (Layout* layout : node.GetAllInChildren<Layout>()) {
    if (layout->IsEnabled()) layouts.emplace_back(layout);
  }
  Run(layouts, true);
}

void Layout::UpdateAll() {
  const auto shallower = [](const Ref<Layout>& a, const Ref<Layout>& b) {
    return Depth(a->GetNode()) < Depth(b->GetNode());
  };
  // Sorts only when the order is broken, as by a new or reparented layout. The stable sort keeps
  // layouts of equal depth in their order.
  if (!std::ranges::is_sorted(enabledLayouts, shallower)) std::ranges::stable_sort(enabledLayouts, shallower);
  // A copy, so that a layout enabled or disabled while they run does not change the list under the loop.
  Run(std::vector(enabledLayouts), false);
}

void Layout::Run(const std::vector<Ref<Layout>>& parentsFirst, bool force) {
  // A fitted parent may stretch its children, whose texts then wrap anew; a few rounds settle that.
  constexpr int kMaxRounds = 3;
  bool changed = true;
  for (int round = 0; changed && round < kMaxRounds; ++round) {
    changed = false;
    // `|=` always evaluates its right side, so each layout is run even after a change was found;
    // `||` would skip the rest. The null test covers layouts destroyed along the way.
    for (const auto& layout : parentsFirst) changed |= layout && layout->SizeChildren();
    // Walks the list backwards, so that a fitter measures children that have already taken their
    // own size.
    for (int i = Count(parentsFirst) - 1; i >= 0; --i)
      changed |= parentsFirst[i] && parentsFirst[i]->SizeSelf();
  }
  for (const auto& layout : parentsFirst) {
    if (layout) layout->PlaceChildren(force);
  }
}

void LayoutGroup::OnEnable() {
  Layout::OnEnable();
  // Forgets the old places, so that children moved while this was disabled are put back.
  placed.clear();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  items.reserve(GetNode().Children().size());
  for (const Node* child : GetNode().Children()) {
    if (!child->IsActive() || child->IsBeingDestroyed() || !child->FindRect()) continue;
    if (!child->Get<IgnoreLayout>()) items.push_back(child->FindRect());
  }
  return items;
}

Rect LayoutGroup::Room() const {
  const Vec2 size = GetNode().GetRect().Size();
  // The origin is the top left corner and y points up, so the rectangle lies below zero: 100 x 50
  // with a padding of 10 gives (10, -40) to (90, -10).
  return Inset({{0, -size.y}, {size.x, 0}}, padding);
}

void LayoutGroup::PlaceChildren(bool force) {
  const std::vector<RectTransform*> items = Items();
  const std::vector<Vec2> corners = Corners(items);
  std::vector<std::pair<ObjectId, Vec2>> places;
  places.reserve(items.size());
  for (int i = 0; i < Count(items); ++i) {
    // An anchored position is that of the pivot, not of the corner. A corner of (10, -40), a size
    // of (20, 30) and a centred pivot give (20, -25).
    places.emplace_back(items[i]->GetId(), corners[i] + items[i]->Size() * items[i]->Pivot());
  }
  // Compares with the places computed last time, not with where the children are now. One
  // difference, including a new order of children, places all of them again.
  if (!force && places == placed) return;

  for (int i = 0; i < Count(items); ++i) {
    const Vec2 size = items[i]->Size();
    if (items[i]->AnchorMin() != Anchor::kTopLeft || items[i]->AnchorMax() != Anchor::kTopLeft) {
      // The size is read beforehand and set again, because that of a stretched rectangle depends
      // on its anchors.
      items[i]->SetAnchor(Anchor::kTopLeft).SetSize(size);
    }
    items[i]->SetAnchoredPosition(places[i].second);
  }
  placed = std::move(places);
}

Vec2 LineLayout::Extent(const std::vector<RectTransform*>& items) const {
  // A size of 0 leaves just the gaps; the loop adds the lengths of the items.
  float length = Span(Count(items), 0, spacing);
  float thickness = 0;
  for (const RectTransform* item : items) {
    length += Along(axis, item->Size());
    thickness = std::max(thickness, Across(axis, item->Size()));
  }
  return OnAxis(axis, length, thickness);
}

Vec2 LineLayout::PreferredSize() { return Extent(Items()) + SizeOf(padding); }

bool LineLayout::SizeChildren() {
  if (!stretchChildren) return false;
  bool changed = false;
  for (RectTransform* item : Items()) {
    changed |= Resize(*item, OnAxis(axis, Along(axis, item->Size()), Across(axis, Room().Size())));
  }
  return changed;
}

std::vector<Vec2> LineLayout::Corners(const std::vector<RectTransform*>& items) const {
  const Rect room = Room();
  const Vec2 extent = Extent(items);
  const Vec2 origin = room.At(alignment) - extent * alignment;
  std::vector<Vec2> corners;
  corners.reserve(items.size());
  float used = 0;
  for (const RectTransform* item : items) {
    const Vec2 size = item->Size();
    // A column runs downwards while y points up, so it counts from the top: three items of 10 with
    // gaps of 2 get 24, 12 and 0.
    const float along = axis == Axis::Horizontal ? used : extent.y - used - size.y;
    corners.push_back(origin + OnAxis(axis, along, Across(axis, (extent - size) * alignment)));
    used += Along(axis, size) + spacing;
  }
  return corners;
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  // The extra gap makes up for the last column having none: a width of 100 with cells of 30 and
  // gaps of 5 gives 105 / 35 = 3. The tolerance keeps a rounding error from losing a column, and
  // both limits hold for tiny sizes.
  return std::max(
      1, FloorToInt((Room().Width() + spacing.x + kTolerance) / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vec2 GridLayout::Extent(int count) const {
  const int perRow = ColumnCount();
  // The row count is rounded up, so 7 items at 3 to a row take 3 rows.
  return {Span(std::min(count, perRow), cellSize.x, spacing.x),
          Span((count + perRow - 1) / perRow, cellSize.y, spacing.y)};
}

Vec2 GridLayout::PreferredSize() { return Extent(Count(Items())) + SizeOf(padding); }

bool GridLayout::SizeChildren() {
  bool changed = false;
  for (RectTransform* item : Items()) changed |= Resize(*item, cellSize);
  return changed;
}

std::vector<Vec2> GridLayout::Corners(const std::vector<RectTransform*>& items) const {
  const int perRow = ColumnCount();
  const Vec2 anchor = Room().At(alignment);
  const float top = anchor.y + Extent(Count(items)).y * (1 - alignment.y);
  std::vector<Vec2> corners;
  corners.reserve(items.size());
  for (int i = 0; i < Count(items); ++i) {
    const int row = i / perRow;
    // Only the last row can hold fewer. Of 7 items at 3 to a row it has one, and its own width
    // decides where it starts.
    const int inRow = std::min(perRow, Count(items) - row * perRow);
    const int column = fromRight ? inRow - 1 - i % perRow : i % perRow;
    const float left = anchor.x - Extent(inRow).x * alignment.x;
    corners.push_back(Vec2{left, top - cellSize.y} + Vec2(column, -row) * (cellSize + spacing));
  }
  return corners;
}

bool ContentFitter::SizeSelf() {
  auto* content = GetNode().Get<Measurable>();
  if (!content) return false;
  RectTransform& rect = GetNode().GetRect();
  // Measures anew at each call, so the height is asked for at the width just set.
  const auto wanted = [&] { return glm::min(content->PreferredSize(), maxSize); };
  // The width comes first, as the height may depend on it.
  bool changed = fit != Fit::Height && Resize(rect, {wanted().x, rect.Size().y});
  changed |= fit != Fit::Width && Resize(rect, {rect.Size().x, wanted().y});
  return changed;
}

}  // namespace tilenook
