/*
 * Composes larger pieces from the kit's basic ones: window frames, ribbons, counters, badges,
 * progress bars, reward views and two moving ornaments. Ribbons, counters and bars are drawn for a
 * reference height, and their borders, insets and letters scale with the height asked for. The
 * makers fill in the references that ProgressBar::ShowCount and RewardView::Show write to, so get
 * those components from here. The ornaments move by themselves on unscaled time.
 */
#include "ui/kit/parts.h"

#include "engine/core/frame_time.h"
#include "frame/rewards/regular_data.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

// The heights at which the sprites are drawn at scale 1; a ribbon 75 high gets scale 0.5.
constexpr float kRibbonHeight = 150;
constexpr float kPillHeight = 66;
constexpr float kTrackHeight = 52;
constexpr float kRayDegreesPerSecond = 14;
constexpr float kHopHeight = 34;

class Turning : public Component {
  void OnUpdate() override {
    // The angle follows from the clock, not from the last frame, so a slow frame causes no drift.
    // The remainder is taken in double precision, before the cast, to keep the turn smooth after a
    // long run. One turn takes 360 / 14, or about 26 seconds.
    GetNode().SetLocalRotation(
        static_cast<float>(std::fmod(-Time::UnscaledNow() * kRayDegreesPerSecond, 360)));
  }
};

// Moves every child of its node, so the node should hold nothing but the tiles.
class Hopping : public Component {
  void OnUpdate() override {
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
      // Each tile follows the one before by 0.8 / 7, or about 0.11 seconds. The negative half of
      // the wave is cut off below, so a tile rests on the ground between hops.
      const auto wave = static_cast<float>(std::sin(Time::UnscaledNow() * 7 - i * 0.8));
      RectTransform& tile = GetNode().Child(i).GetRect();
      // Keeps x but overwrites y, so a height given at building is lost.
      tile.SetAnchoredPosition({tile.AnchoredPosition().x, kHopHeight * std::max(wave, 0.0f)});
    }
  }
};

Image& MakeSlices(Node& node, std::string_view sprite, float scale) {
  auto& image = node.Add<Image>(Kit::WindowSprite(sprite));
  image.borderScale = scale;
  image.tapTarget = false;
  return image;
}

Image& AddSlices(Node& parent, std::string name, const Place& place, std::string_view sprite, float scale) {
  return MakeSlices(Kit::AddGroup(parent, std::move(name), place), sprite, scale);
}

}  // namespace

void ProgressBar::ShowCount(int value, int goal) {
  // The bar shows a share of the goal, while the text below gives both numbers as they are.
  SetNormalizedValue(InverseLerp(0, static_cast<float>(goal), static_cast<float>(value)));
  label->Show(Utilities::AddCommas(value) + "/" + Utilities::AddCommas(goal));
}

void RewardView::Show(const RegularData& reward) {
  icon->sprite = Kit::IconSprite(reward.texture);
  amount->Show(reward.AmountString());
}

namespace Kit {

Node& AddWindowFrame(Node& window, const WindowLook& look) {
  Node& frame = AddGroup(window, "Frame", {look.at, look.size});
  frame.Add<Image>(WindowSprite("window_frame"));
  // A window 900 wide gets a ribbon of 670; one of 600 would get 370 and is raised to 480.
  const float ribbonWidth = std::clamp(look.size.x - 230, 480.0f, 960.0f);
  AddRibbon(frame, "Title", {{0, -26}, {ribbonWidth, kRibbonHeight}, Anchor::kTop}, look.title);
  if (look.closeButton) {
    // Has no action, so the window's ButtonHandler hears "close".
    AddRoundButton(frame, "close", {{-42, -42}, kRoundButtonSize, Anchor::kTopRight}, Tone::Red, "close");
  }
  return frame;
}

// Relies on the names "Title" and "Text" given in AddWindowFrame and AddRibbon; rename them
// together.
Label& TitleOf(Node& frame) { return frame.Child("Title/Text").Require<Label>(); }

Label& AddRibbon(Node& parent, std::string name, const Place& place, const Phrase& phrase) {
  const float scale = place.size.y / kRibbonHeight;
  Node& ribbon = AddSlices(parent, std::move(name), place, "title_ribbon", scale).GetNode();
  // The text keeps to the ribbon's flat face: at 670 by 150 that is 500 by 96, raised by 18.
  const Place face{{0, 18 * scale}, {place.size.x - 170 * scale, 96 * scale}};
  return AddLabel(ribbon, "Text", face, Style::kTitle.Sized(Style::kTitle.size * scale), phrase);
}

Label& AddCounter(Node& parent, std::string name, const Place& place, std::string_view icon) {
  return MakeCounter(AddGroup(parent, std::move(name), place), icon);
}

Label& MakeCounter(Node& pill, std::string_view icon) {
  // The pill must already have its final size, as the layout is worked out once from it.
  const Vec2 size = pill.GetRect().Size();
  const float scale = size.y / kPillHeight;
  MakeSlices(pill, "pill", scale);
  // Larger than the pill and over its left end: at height 66 the icon is 99 wide with its centre
  // 13.2 inside the edge.
  AddIcon(pill, "Icon", {{size.y * 0.2f, 0}, Vec2{size.y * 1.5f}, Anchor::kLeft}, icon);
  const Place number{{size.y * 0.3f, 0}, {size.x - size.y * 1.2f, size.y}};
  return AddLabel(pill, "Text", number, Style::kOnDark.Sized(Style::kOnDark.size * scale));
}

Label& AddBadge(Node& parent, std::string name, Vec2 at) {
  Node& badge = AddSlices(parent, std::move(name), {at, {72, 72}}, "badge", 1).GetNode();
  return AddLabel(badge, "Text", {{0, 2}, {52, 52}}, Style::kOnDark.Sized(36));
}

ProgressBar& AddProgressBar(Node& parent, std::string name, const Place& place, bool gold) {
  const float scale = place.size.y / kTrackHeight;
  Node& track = AddSlices(parent, std::move(name), place, "bar_track", scale).GetNode();
  Node& area = AddLayer(track, "Fill Area");
  area.GetRect().SetOffsets(Vec2{5, 7} * scale, Vec2{-5, -5} * scale);
  auto& bar = track.Add<ProgressBar>();
  // The bar displays a value and must not be dragged.
  bar.interactable = false;
  // The empty place does not matter, because Stretch fits the fill to its area.
  bar.SetFill(
      AddSlices(area, "Fill", {}, gold ? "bar_yellow" : "bar_green", scale).GetRect().Stretch().GetNode());
  // Added after the fill area, so that the numbers are drawn over the fill.
  bar.label = AddLabel(track, "Text", {{0, 2 * scale}, place.size}, Style::kOutlined.Sized(33 * scale));
  return bar;
}

RewardView& AddReward(Node& parent, std::string name, const Place& place) {
  Node& node = AddGroup(parent, std::move(name), place);
  const Vec2 size = place.size;
  auto& view = node.Add<RewardView>();
  view.icon = AddIcon(node, "Icon", {{0, size.y * 0.07f}, size * 0.86f}, "");
  // The amount overlaps the icon's lower part and may be wider than the cell: for a cell of 146 it
  // is about 161 wide and centred 48 below the middle.
  const Place foot{{0, size.y * -0.33f}, {size.x * 1.1f, size.y * 0.42f}};
  view.amount = AddLabel(node, "Amount", foot, Style::kOutlined.Sized(size.y * 0.29f));
  return view;
}

Node& AddRays(Node& parent, std::string name, const Place& place) {
  return AddPicture(parent, std::move(name), place, "AllScene/AllScene/rays")
      .GetNode()
      .Add<Turning>()
      .GetNode();
}

Node& AddBusyTiles(Node& parent, std::string name, Vec2 at) {
  Node& row = AddGroup(parent, std::move(name), {at, {420, 100}});
  // Four tiles of 92 with gaps of 12 stand at -156, -52, 52 and 156, centred on the row.
  float x = -156;
  for (const char* tile : {"busy_heart", "busy_star", "busy_leaf", "busy_drop"}) {
    AddPicture(row, tile, {{x, 0}, {92, 98}}, "").sprite = WindowSprite(tile);
    x += 104;
  }
  return row.Add<Hopping>().GetNode();
}

}  // namespace Kit
}  // namespace tilenook
