/*
 * Shows three cards joined by arrows, which pop up one after another before the button answers.
 * Build lays the parts out and makes a clip that finds them by name, OnWindowOpen plays it, and
 * its end clears isAnimating. Closing the window brings the hub's interface back, if the hub is
 * there.
 */
#include "ui/notices/w_core_loop.h"

#include "decor/decor_scene_controller.h"
#include "decor/shop/decor_shop_manager.h"
#include "engine/audio/audio.h"
#include "frame/core.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

// The cards stand at -440, 0 and 440 with the arrows halfway, at -220 and 220. Cards are 350 wide,
// which leaves 90 between them.
constexpr float kStepSpacing = 440;
constexpr float kPopGap = 0.22f;
constexpr float kPopSeconds = 0.35f;

// Returns the empty picture group, not the card, so that the caller can fill it.
Node& AddStep(Node& frame, std::string name, float x, const Phrase& caption) {
  Node& card =
      Kit::AddSurface(frame, std::move(name), Kit::InReadingDirection({{x, 60}, {350, 420}}), Surface::Card);
  Kit::AddLabel(card, "Text", {{0, -128}, {300, 110}}, Style::kBody, caption);
  return Kit::AddGroup(card, "Picture", {{0, 58}, {240, 240}});
}

void AddTiles(Node& picture) {
  Kit::AddPicture(picture, "Heart", {{-58, 58}, {116, 122}}, "AllScene/AllScene/busy_heart");
  Kit::AddPicture(picture, "Star", {{58, 58}, {116, 122}}, "AllScene/AllScene/busy_star");
  Kit::AddPicture(picture, "Leaf", {{-58, -58}, {116, 122}}, "AllScene/AllScene/busy_leaf");
  Kit::AddPicture(picture, "Drop", {{58, -58}, {116, 122}}, "AllScene/AllScene/busy_drop");
}

void AddCoins(Node& picture) {
  Kit::AddIcon(picture, "Left", {{-64, -46}, {140, 140}}, "money");
  Kit::AddIcon(picture, "Right", {{64, -46}, {140, 140}}, "money");
  Kit::AddIcon(picture, "Top", {{0, 30}, {190, 190}}, "money");
}

// Points the way that the steps are read.
void AddArrow(Node& frame, std::string name, float x) {
  const char* glyph =
      Utilities::ReadsRightToLeft() ? "AllScene/AllScene/glyph_left" : "AllScene/AllScene/glyph_right";
  Kit::AddPicture(frame, std::move(name), Kit::InReadingDirection({{x, 90}, {96, 96}}), glyph).color =
      Palette::kCoral;
}

// Pops start 0.22 seconds apart but last 0.35, so neighbours overlap. The sixth starts at 1.1 and
// the clip ends at 1.45 seconds.
Clip OneByOne() {
  Clip clip("CoreLoopAnim");
  float time = 0;
  // These must match the names given in Build. Their order here is the order of appearance.
  for (const char* part : {"Play", "Pays", "Earn", "Buys", "Decorate", "ok"}) {
    clip.Scale(part, {{time, 0}, {time + kPopSeconds, 1, Ease::OutBack}});
    clip.Call(time + kPopSeconds / 2, [](Node&) { Audio::PlaySound("Sounds/SFX/prize_tween"); });
    time += kPopGap;
  }
  return clip;
}

}  // namespace

void WCoreLoop::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1400, 800}, {"core_loop_title", "How it works"}, false});
  AddTiles(AddStep(frame, "Play", -kStepSpacing, {"core_loop_play", "Beat levels"}));
  AddArrow(frame, "Pays", -kStepSpacing / 2);
  AddCoins(AddStep(frame, "Earn", 0, {"core_loop_earn", "Earn money"}));
  AddArrow(frame, "Buys", kStepSpacing / 2);
  Kit::AddIcon(AddStep(frame, "Decorate", kStepSpacing, {"core_loop_decorate", "Decorate rooms"}),
               "Furniture", {.size = {260, 260}}, "furniture");
  Kit::AddButton(frame, "ok", {{0, -255}, Kit::kButtonSize}, Tone::Green, {"got_it", "Got it!"});

  contentAnimation = frame.Add<ClipPlayer>().Add(OneByOne());
  // Poses the parts at the start of the clip, where they have no size; otherwise they could be
  // seen in full before the clip plays.
  contentAnimation->Sample("CoreLoopAnim", 0);
  contentAnimation->onFinished.Subscribe(*this, [this](const std::string&) { isAnimating = false; });
}

void WCoreLoop::OnWindowOpen() { contentAnimation->Play("CoreLoopAnim"); }

void WCoreLoop::OnButtonClick(std::string_view /*button*/) {
  // Taps are dropped until the clip has finished, so the window cannot be dismissed by a button
  // before all the steps have been seen.
  if (isAnimating) return;
  PlayClickSound();
  CloseWindow();
}

// Also after the back key: the shop that opened the window has hidden the hub's interface.
void WCoreLoop::OnWindowClosed() {
  auto* hub = DecorSceneController::Find();
  // The window can close where there is no hub, or while a scene is being loaded; there is then no
  // interface to restore.
  if (!hub || Core::Instance().isLoadingScene) return;
  hub->TweenInAllPanel();
  // This follows TweenInAllPanel so that sliding out is the last order the screenshot panel gets.
  if (Settings::publisher != Publisher::TMK) hub->screenshotPanel->TweenOut();
  hub->decorShopManager->HideDecorSelection(true, true);
  hub->decorShopManager->ShowDecorBubbleAndLine();
  hub->CheckPlayButtonArrow();
}

}  // namespace tilenook
