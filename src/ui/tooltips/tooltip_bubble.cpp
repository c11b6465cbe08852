/*
 * Builds a speech bubble and, on Show, sizes, colours and places it beside a point. The order in
 * Show matters: the texts go in first, the layout is then rebuilt to give the bubble its height,
 * and PointAt needs that final size to place it and keep it inside its parent. The arrow's place
 * comes from a table indexed by the TooltipArrow value.
 */
#include "ui/tooltips/tooltip_bubble.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

// The anchor is a fraction of the bubble's size, the direction is the way the bubble is pushed off
// the point, and the rotation turns the arrow picture. TOP has anchor {0.5, 1} and direction {0,
// -1}: arrow in the middle of the top edge, bubble below the point.
struct ArrowPlace {
  Vec2 anchor;
  Vec2 offsetDirection;
  float rotation;
};

// In the order of TooltipArrow, after AUTO.
const ArrowPlace kArrowPlaces[] = {
    {{0.5f, 1}, {0, -1}, 180}, {{0.1f, 1}, {0, -1}, 180}, {{0.9f, 1}, {0, -1}, 180},
    {{0.5f, 0}, {0, 1}, 0},    {{0.1f, 0}, {0, 1}, 0},    {{0.9f, 0}, {0, 1}, 0},
    {{1, 0.5f}, {1, 0}, 90},   {{1, 0.8f}, {1, 0}, 90},   {{1, 0.2f}, {1, 0}, 90},
    {{0, 0.5f}, {-1, 0}, -90}, {{0, 0.8f}, {-1, 0}, -90}, {{0, 0.2f}, {-1, 0}, -90},
};

constexpr float kSideZone = 4;  // world units from the centre

Label& AddLine(Node& bubble, std::string name, float size) {
  Label& label = Kit::AddLabel(bubble, std::move(name), {}, Style::kBody.Sized(size));
  label.GetNode().Add<ContentFitter>(Fit::Height);
  return label;
}

void ShowLine(Label& label, const std::string& text, float width) {
  // An empty line is switched off, so that it takes no room in the column.
  label.GetNode().SetActive(!text.empty());
  // The height is provisional; the fitter from AddLine sets the real one when the layout is
  // rebuilt.
  label.GetRect().SetSize({width, 1000});
  label.Show(text);
}

}  // namespace

void TooltipBubble::Build(Node& node) {
  node.Add<Image>(Kit::WindowSprite("tooltip_bubble"));
  // Lets taps through to whatever lies under the bubble.
  node.Add<CanvasGroup>().blocksTaps = false;
  node.Add<ColumnLayout>(4).padding = {28, 24, 28, 34};
  node.Add<ContentFitter>(Fit::Height);

  auto& bubble = node.Add<TooltipBubble>();
  bubble.arrow =
      Kit::AddPicture(node, "Tooltip Arrow", {.size = {56, 64}}, "AllScene/AllScene/tooltip_arrow").GetNode();
  // Without this the column would stack the arrow like a line of text.
  bubble.arrow->Add<IgnoreLayout>();
  bubble.title = AddLine(node, "Tooltip Title Text", 36);
  bubble.description = AddLine(node, "Tooltip Text", 32);
}

// Picks the arrow so that the bubble extends towards the middle of the screen. A point at {5, 2}
// gives TOP_RIGHT: the bubble hangs below it and reaches left. Exactly 4 units to a side still
// counts as the middle, and a height of 0 as the bottom.
TooltipArrow TooltipBubble::AutoArrow(Vec2 fromScreenCentre) {
  const bool top = fromScreenCentre.y > 0;
  if (fromScreenCentre.x < -kSideZone) return top ? TooltipArrow::TOP_LEFT : TooltipArrow::BOTTOM_LEFT;
  if (fromScreenCentre.x > kSideZone) return top ? TooltipArrow::TOP_RIGHT : TooltipArrow::BOTTOM_RIGHT;
  return top ? TooltipArrow::TOP : TooltipArrow::BOTTOM;
}

void TooltipBubble::Show(const Tooltip& tooltip) {
  Node& node = GetNode();
  node.SetActive(true);
  node.GetRect().SetSize({tooltip.width, node.GetRect().Size().y});
  const float textWidth = tooltip.width - SizeOf(node.Require<ColumnLayout>().padding).x;
  ShowLine(*title, tooltip.title, textWidth);
  ShowLine(*description, tooltip.description, textWidth);
  Layout::Rebuild(node);
  ApplyTheme(tooltip.theme);
  PointAt(tooltip);
}

void TooltipBubble::ApplyTheme(TooltipTheme theme) {
  const bool white = theme == TooltipTheme::White;
  GetNode().Require<Image>().color = arrow->Require<Image>().color = white ? Color::White() : Palette::kNight;
  title->color = white ? Palette::kCoral : Palette::kGold;
  description->color = white ? Palette::kNight : Color::White();
}

void TooltipBubble::PointAt(const Tooltip& tooltip) {
  const Rect screen = GetNode().Parent()->GetRect().WorldRect();
  const TooltipArrow side =
      tooltip.arrow == TooltipArrow::AUTO ? AutoArrow(tooltip.position - screen.Center()) : tooltip.arrow;
  // AUTO is 0 and has no row, so it must be resolved above; TOP is 1 and takes row 0.
  const ArrowPlace& place = kArrowPlaces[static_cast<int>(side) - 1];

  const Vec2 size = GetNode().GetRect().WorldRect().Size();
  // This is the bubble's centre. For TOP, a bubble 2 units high and an offset of 0.5, it lies 0.5
  // + 1 = 1.5 units below the point.
  const Vec2 wanted =
      tooltip.position + place.offsetDirection * tooltip.offset + (Anchor::kCenter - place.anchor) * size;
  // Keeps the whole bubble inside the parent. If it is larger than the parent, the upper limit
  // wins, as it is applied last.
  GetNode().SetPosition(glm::min(glm::max(wanted, screen.min + size * 0.5f), screen.max - size * 0.5f));
  arrow->GetRect().SetAnchor(place.anchor).SetAnchoredPosition({});
  arrow->SetLocalRotation(place.rotation);
}

}  // namespace tilenook
