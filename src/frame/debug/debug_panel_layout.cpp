// The debug panel's look. It is for developers, so its texts are not translated.

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "frame/debug/debug_grants.h"
#include "frame/debug/debug_panel.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/debug/log_overlay.h"
#include "frame/settings.h"
#include "ui/panels/panel_controller.h"
#include "ui/studio/toggle_controller.h"

namespace tilenook {
namespace {

// Also the size of the kind and amount boxes in BuildGrants, so a change here moves more than the
// action grid.
const Vec2 kActionSize{340, 96};

struct NamedButton {
  const char* name;
  const char* text;
};

// The first text of each pair is the name that OnButtonClick compares, so the two must agree to
// the letter, including the space in "off _zuvaru_vuvoda".
constexpr NamedButton kActions[] = {
    {"fps", "Frame rate"},
    {"debug_text", "Log"},
    {"level_complete", "Win level"},
    {"cheat_date", "Clock"},
    {"reset_cheat_date", "Reset clock"},
    {"off _zuvaru_vuvoda", "Mon quest off"},
    {"off_daruvez_idadidero", "Wed quest off"},
};

// The place is where it shows; it starts out of sight.
PanelController& AddSlidingPanel(Node& root, std::string name, const Place& place, PanelDirection way,
                                 float distance) {
  Node& node = Kit::AddSurface(root, std::move(name), place, Surface::Panel);
  auto& slide = node.Add<PanelController>(way, distance);
  slide.startInside = slide.isGlobal = true;
  // The distance has to carry the whole panel past the edge. The main panel, at x 690 and sliding
  // 1320 to the left, starts at x -630, which is more than half its width of 1180.
  node.GetRect().SetAnchoredPosition(place.at + slide.Direction() * distance);
  node.SetActive(false);
  return slide;
}

void BuildActions(Node& panel) {
  Node& grid = Kit::AddGroup(panel, "Actions", {{0, -100}, {1060, 310}});
  // Three cells of 340 with two gaps of 10 take 1040 of the group's 1060. Seven actions need three
  // rows, which with two gaps of 6 take 300 of its 310, so a tenth action would not fit.
  grid.Add<GridLayout>(kActionSize, Vec2{10, 6}, 3);
  for (const auto& [name, text] : kActions)
    Kit::AddButton(grid, name, {.size = kActionSize}, Tone::Blue).label->Show(text);

  Node& console = Kit::AddGroup(panel, "Delegates", {{0, -320}, {1060, 100}});
  console.Add<RowLayout>(10);
  // Attaching it sets DebugPanel::main. Until then AddDelegate drops the actions it is given.
  console.Add<DebugPanel>();
}

}  // namespace

// Builds the tree under root and fills in the controller's references on the way. The controller
// is added before its widgets because the switches and the dropdown subscribe with it as their
// owner.
void DebugPanelController::Build(Node& root) {
  root.GetRect().Stretch();
  auto& debug = root.Add<DebugPanelController>();
  debug.overlay = LogOverlay::Add(root);

  debug.debugPanelPC =
      AddSlidingPanel(root, "Panel", {{690, 0}, {1180, 860}, Anchor::kLeft}, PanelDirection::LEFT, 1320);
  Node& panel = debug.debugPanelPC->GetNode();
  Kit::AddRoundButton(panel, "close", {{-36, -30}, {100, 100}, Anchor::kTopRight}, Tone::Red, "close");
  debug.BuildSwitches(panel);
  BuildActions(panel);
  debug.BuildGrants(panel);

  debug.fpsCounterPC =
      AddSlidingPanel(root, "Fps", {{-150, -200}, {260, 130}, Anchor::kTopRight}, PanelDirection::RIGHT, 320);
  debug.fpsText = Kit::AddLabel(debug.fpsCounterPC->GetNode(), "Text", {{0, 12}, {200, 60}}, Style::kBody);
  debug.cheatDatePC = AddSlidingPanel(root, "Clock", {{-340, 120}, {660, 210}, Anchor::kBottomRight},
                                      PanelDirection::DOWN, 260);
  debug.cheatDateText = Kit::AddLabel(debug.cheatDatePC->GetNode(), "Text", {{0, 12}, {580, 140}},
                                      TextStyle{.size = 26}.Left());

  // Hangs on root and not on the sliding panel, so that it can be reached while the panel is away.
  Kit::AddRoundButton(root, "toggle", {{50, 0}, {90, 90}, Anchor::kLeft}, Tone::Purple, "gear");
}

void DebugPanelController::BuildSwitches(Node& panel) {
  const std::pair<const char*, bool*> switches[] = {
      {"Tutorials", &Settings::showTutorials},
      {"Unlock all features", &Settings::unlockAllFeatures},
      {"Test shop and ads", &Settings::testIapAndAds},
      {"Analytics", &Settings::enableAnalytics},
  };
  for (int i = 0; const auto& [name, setting] : switches) {
    // Fills two columns row by row: index 3 is column 1, row 1, which gives x 100 and y 134.
    const Vec2 at{-440 + 540 * (i % 2), 230 - 96 * (i / 2)};
    Kit::AddLabel(panel, "Caption", {at + Vec2{270, 0}, {320, 70}}, Style::kCaption.Left()).Show(name);
    Toggle& toggle = ToggleController::AddSwitch(panel, name, at);
    // Shown before the handler is subscribed, so that drawing the stored value does not slide the
    // panel out.
    toggle.ShowOn(*setting);
    // The pointer is captured by value, because the array is gone by the time a switch is flipped.
    // What it points to is a static of Settings and stays.
    toggle.onChanged.Subscribe(*this, [this, setting](bool enable) {
      debugPanelPC->TweenOut();
      *setting = enable;
    });
    ++i;
  }
}

void DebugPanelController::BuildGrants(Node& panel) {
  const Place text{.size = {300, 70}};
  Node& kind = Kit::AddSurface(panel, "Kind", {{-360, 345}, kActionSize}, Surface::Card);
  addItemDropdown = kind.Add<Dropdown>(Kit::AddLabel(kind, "Text", text, Style::kBody), DebugGrants::Kinds());
  addItemDropdown->listSprite = Kit::SurfaceSprite(Surface::Card);
  // A new kind replaces the amount with its preset, even one that was typed in by hand.
  addItemDropdown->onChanged.Subscribe(*this, [this](int) { OnAddItemFilterChanged(); });

  Node& amount = Kit::AddSurface(panel, "Amount", {{0, 345}, kActionSize}, Surface::Inset);
  addItemInput = amount.Add<InputField>(Kit::AddLabel(amount, "Text", text, Style::kBody));
  Kit::AddButton(panel, "add", {{330, 345}, {280, 96}}, Tone::Green).label->Show("Add");
}

}  // namespace tilenook
