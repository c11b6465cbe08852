/*
 * Shows the chosen option in a label and, on a click, builds a list of the options under the
 * control's own node. The list exists only while it is open: Show creates it, and picking a row,
 * tapping the blocker around it or disabling the control destroys it. A picked row goes through
 * SetValue, so the label and the event follow the same path as a choice made in code.
 */
#include "engine/widgets/dropdown.h"

#include "engine/core/lists.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace tilenook {
namespace {

constexpr int kListOrder = 30000;
constexpr float kMaxRowsInSight = 6.5f;  // the half row shows that there is more
constexpr float kListMargin = 12;
constexpr float kBlockerSize = 20000;
constexpr float kHighlightAlpha = 0.15f;

}  // namespace

Dropdown::Dropdown(Text& label, std::vector<std::string> options)
    : label(label), options(std::move(options)) {
  squashes = false;
}

void Dropdown::OnAttach() {
  Control::OnAttach();
  // ChosenText throws when there are no options, so the label then keeps the text it had.
  if (!options.empty()) label->SetText(ChosenText());
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Hide();
}

void Dropdown::SetValue(int index) {
  if (index == value || !InRange(options, index)) return;
  value = index;
  label->SetText(ChosenText());
  onChanged.Raise(value);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (list) return;
  list = GetNode().AddChild("Dropdown List", [this](Node& node) { BuildList(node); });
  // Gives the rows their places now instead of at the next Layout::UpdateAll.
  Layout::Rebuild(*list);
}

void Dropdown::Hide() {
  // The reference is cleared before the node is destroyed, so IsOpen is already false and a second
  // Hide does nothing.
  if (list) std::exchange(list, nullptr)->Destroy();
}

void Dropdown::BuildList(Node& node) {
  const Vec2 rowSize = GetNode().GetRect().Size();
  // With rows 40 high, 3 options give 120 and 10 options stop at 6.5 * 40 = 260. The margins then
  // add 24.
  const float height = rowSize.y * std::min(static_cast<float>(options.size()), kMaxRowsInSight);
  node.GetRect().SetAnchor(Anchor::kBottom).SetPivot(Anchor::kTop).SetAnchoredPosition({});
  node.GetRect().SetSize({rowSize.x, height + 2 * kListMargin});
  if (const Canvas* outer = Canvas::Of(GetNode()))
    node.Add<Canvas>(outer->SortingCanvas().sortingLayer.Name(), kListOrder);

  Node& blocker = node.AddChild("Blocker");
  blocker.Add<TapArea>().GetRect().SetSize(Vec2{kBlockerSize});
  blocker.Add<Button>().onClick.Subscribe(*this, [this] { Hide(); });

  node.AddChild("Backdrop").Add<Image>(listSprite).GetRect().Stretch();
  Node& view = node.AddChild("View");
  view.GetRect().Stretch(Vec2{kListMargin});
  Node& rows = view.Add<ScrollView>(Axis::Vertical).Content();
  rows.Add<ColumnLayout>().stretchChildren = true;
  // The content grows to the height of all rows while the view around it keeps the limited height,
  // which leaves something to scroll.
  rows.Add<ContentFitter>(Fit::Height);
  for (int i = 0; i < Count(options); ++i) {
    Node& row = rows.AddChild(options[i]);
    row.GetRect().SetSize(rowSize);
    BuildOption(row, i);
  }
}

void Dropdown::BuildOption(Node& node, int index) {
  node.Add<Image>(label->color.WithAlpha(index == value ? kHighlightAlpha : 0));
  // The index is captured by value because each row needs its own. Hiding comes first, so handlers
  // of `onChanged` find the list closed.
  node.Add<Button>().onClick.Subscribe(*this, [this, index] {
    Hide();
    SetValue(index);
  });
  auto& text = node.AddChild("Label").Add<Text>(options[index]);
  text.CopyLook(*label);
  text.GetRect().Stretch({kListMargin, 0});
}

}  // namespace tilenook
