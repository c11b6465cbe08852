/*
 * Builds the cover that hides the room during a level load, and moves it in and out. Create places
 * its parts out of sight: the dimming layer is fully transparent, the tip card hangs one canvas
 * height up, and the panel with the loading text sits below its resting place. Drop brings all
 * three in and ends with the panel's tween. Lift sends them back and sets the flag behind IsLifted
 * once the card is gone, so a caller can poll it before it destroys the cover.
 */
#include "decor/hub/level_cover.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "frame/save/save_manager.h"
#include "ui/kit/parts.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kDropSeconds = 0.5f;
constexpr float kLiftSeconds = 0.4f;
constexpr float kPanelTravel = 260;

struct Tip {
  std::string_view icon;
  std::string_view key;
};

// A new player gets them in order, each about when it is of use.
constexpr Tip kTips[] = {
    {"money", "tip_money"},      {"drill", "tip_drill"},     {"bomb", "tip_bomb"},
    {"furniture", "tip_style"},  {"battery", "tip_battery"}, {"star", "tip_stars"},
    {"double_bomb", "tip_mix"},  {"hammer", "tip_boosters"}, {"prestige", "tip_prestige"},
    {"moves_icon", "tip_moves"},
};

const Tip& ChooseTip() {
  const int levelsWon = SaveManager::publicData().currentLevelPlayed;
  // The level count is the index while it is below ten, so 3 gives the "furniture" tip; a negative
  // count is raised to 0. From 10 on the tip is drawn at random.
  return kTips[levelsWon < Count(kTips) ? std::max(levelsWon, 0) : Random::Cosmetic().Range(0, Count(kTips))];
}

Node& AddTipCard(Node& parent, const Tip& tip) {
  Node& card = Kit::AddLayer(parent, "Loading Picture");
  Node& frame = Kit::AddWindowFrame(
      card, {.size = {1160, 540}, .title = {"tip_title", "Handy Tip"}, .closeButton = false, .at = {0, 60}});
  Node& well = Kit::AddSurface(frame, "Well", {{250, -14}, {320, 320}, Anchor::kLeft}, Surface::Inset);
  Kit::AddRays(well, "Rays", {.size = {330, 330}});
  Kit::AddIcon(well, "Icon", {.size = {240, 240}}, tip.icon);
  Kit::AddLabel(frame, "Tip", {{190, -14}, {600, 310}}, Style::kBody.Sized(50), {std::string(tip.key), ""});
  return card;
}

}  // namespace

LevelCover& LevelCover::Create(Node& canvas) {
  Node& node = Kit::AddLayer(canvas, "Level Cover");
  auto& cover = node.Add<LevelCover>();
  cover.loadingBG = node.Add<Image>(Palette::kNight.WithAlpha(0));
  cover.loadingIcon = AddTipCard(node, ChooseTip());
  cover.loadingIcon->GetRect().SetAnchoredPosition({0, cover.Height()});

  // The panel starts at 150 - 260 = -110. The controller below gets the same travel, so both must
  // use kPanelTravel.
  Node& panel = Kit::AddGroup(node, "Loading Panel", {{0, 150 - kPanelTravel}, {600, 200}, Anchor::kBottom});
  Kit::AddBusyTiles(panel, "Tiles", {0, 20});
  Kit::AddLabel(panel, "Text", {{0, -76}, {600, 60}}, Style::kOutlined.Sized(42),
                {"loading_txt", "LOADING..."});
  cover.loadingPanel = panel.Add<PanelController>(PanelDirection::DOWN, kPanelTravel);
  cover.loadingPanel->startInside = true;
  return cover;
}

// The layer's own height, so that the card clears the view on a screen of any size.
float LevelCover::Height() const { return GetNode().GetRect().Size().y; }

Routine LevelCover::Drop() {
  TweenAlpha(*loadingBG, kDimAlpha, kDropSeconds);
  TweenAnchoredMoveY(*loadingIcon, 0, kDropSeconds).SetEase(Ease::OutBack);
  loadingPanel->TweenIn();
  co_await WaitWhile([this] { return loadingPanel->IsTweening(); });
}

void LevelCover::Lift() {
  TweenAlpha(*loadingBG, 0, kDropSeconds);
  loadingPanel->TweenOut();
  TweenAnchoredMoveY(*loadingIcon, Height(), kLiftSeconds).SetEase(Ease::InBack).OnComplete([this] {
    isLifted = true;
  });
}

}  // namespace tilenook
