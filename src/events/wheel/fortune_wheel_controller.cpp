/*
 * Builds and runs the wheel's screen, from the click on spin to the payment of the prize. A click
 * draws the target slot, a routine turns the wheel to it, and OnSpinComplete then fills the box,
 * records the spin and pays. UpdateView sets the button and the veil from the cooldown, once a
 * second and around a spin. The flags isSpinning and isHiding shut out clicks meanwhile.
 */
#include "events/wheel/fortune_wheel_controller.h"

#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "events/wheel/fortune_wheel.h"
#include "events/wheel/spinning_wheel.h"
#include "events/wheel/wheel_box.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "progression/game_status.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/panels/safe_area_panel.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float TWEEN_RT_DURATION = 0.25f;
constexpr int kCanvasOrder = 3;  // over the hub's own
constexpr float kTopRowTravel = 320;
constexpr float kPanelX = -520;
const Vec2 kWheelAt{400, -20};
const Vec2 kPrizeAt{0, 200};  // from the wheel's centre

}  // namespace

void FortuneWheelController::Build(Node& root) {
  root.Add<ScreenCanvas>("UI Canvas", kCanvasOrder);
  root.Add<CanvasGroup>();
  auto& window = root.Add<FortuneWheelController>();
  Kit::AddLayer(root, "Dim").Add<Image>(Palette::kNight.WithAlpha(0.7f));
  Node& screen = Kit::AddLayer(root, "Safe Area").Add<SafeAreaPanel>().GetNode();
  window.AddWheel(screen);
  window.AddPanel(screen);

  // Added last, so the title and the close button lie over the wheel and the panel.
  Node& row = Kit::AddLayer(screen, "Top Row");
  window.topRow = row;
  Kit::AddRibbon(row, "Title", {{kPanelX, 420}, {760, 150}}, {"fortune_wheel_title", "Fortune Wheel"});
  Kit::AddRoundButton(row, "close", {{-88, -84}, Kit::kRoundButtonSize, Anchor::kTopRight}, Tone::Red,
                      "close");
}

void FortuneWheelController::AddWheel(Node& screen) {
  spinWheelGO = SpinningWheel::Create(screen, kWheelAt);
  blockerCanvas = Kit::AddPicture(screen, "Blocker", {kWheelAt, {860, 860}}, "Events/wheel/veil").GetNode();
  // A child of the veil, so the countdown appears and disappears with it.
  timeLeftText = Kit::AddCounter(*blockerCanvas, "Time Left", {{16, 0}, {320, 84}}, "clock");
}

void FortuneWheelController::AddPanel(Node& screen) {
  Node& panel = Kit::AddGroup(screen, "Panel", {{kPanelX, -25}, {720, 940}});
  panel.Add<Image>(Kit::WindowSprite("window_frame"));
  Kit::AddLabel(panel, "Description", {{0, 280}, {570, 130}}, Style::kBody,
                {"spin_special_reward", "Spin 5 times to open the box of gems!"});
  adsButton = Kit::AddButton(panel, "spin", {{0, -315}, {460, 160}}, Tone::Green, {"spin", "Spin"});
  box = WheelBox::Create(panel, {0, 0});
}

void FortuneWheelController::OnCreate() {
  for (const std::string& text : FortuneWheel::Instance().currentRewards) {
    // The wheel's OnCreate accepts only slots that parse to at least one reward, which at(0)
    // relies on.
    slots.push_back(Utilities::ParseRegular(text).at(0));
  }
  spinWheelGO->ShowSlots(slots);
  UpdateView();
  CallRepeating(1, 1, [this] { UpdateView(); });
}

void FortuneWheelController::Show() {
  Audio::PlaySound("Sounds/SFX/window_appears");
  // From() makes the given value the start: the row slides in from its hidden height to where
  // Build left it, and the alpha rises from 0.
  TweenAnchoredMoveY(*topRow, kTopRowTravel, TWEEN_RT_DURATION).From();
  TweenAlpha(GetNode().Require<CanvasGroup>(), 0, TWEEN_RT_DURATION).From();
}

void FortuneWheelController::Hide() {
  // The screen stays on view for the slide, so clicks have to be refused until it is gone.
  isHiding = true;
  StopAllRoutines();  // a box that is still rattling stays full
  TweenAlpha(GetNode().Require<CanvasGroup>(), 0, TWEEN_RT_DURATION);
  TweenAnchoredMoveY(*topRow, kTopRowTravel, TWEEN_RT_DURATION).OnComplete([this] {
    // HideSpinWheel has already let go of the screen, so it destroys itself when the slide ends.
    GetNode().Destroy();
    if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
  });
}

void FortuneWheelController::UpdateView() {
  const bool isFree = FortuneWheel::WheelCooldownIsOver();
  adsButton->interactable = isFree && !isSpinning;
  adsButton->SetTone(adsButton->interactable ? Tone::Green : Tone::Grey);
  // The veil follows the cooldown alone. The last spin is recorded when the wheel has stopped, so
  // the veil does not cover a turning wheel.
  blockerCanvas->SetActive(!isFree);
  if (!isFree)
    timeLeftText->Show(CooldownManager::GetCooldownTextFromTimeLeft(FortuneWheel::GetNextSpinTime()));
}

void FortuneWheelController::OnUpdate() {
  // Checked before the key is consumed, so a press meant for a window on top is left for that
  // window.
  if (Core::Instance().BlockInput() || Windows().CurrentActiveWindow()) return;
  if (Input::ConsumeBack()) OnButtonClick("close");
}

void FortuneWheelController::OnButtonClick(std::string_view button) {
  if (isSpinning || isHiding) return;
  PlayClickSound();
  if (button == "close") FortuneWheel::Instance().HideSpinWheel();
  if (button == "spin") OnAdsButtonClick();
  // The routine runs on this component and not on the box, which lets Hide stop it with
  // StopAllRoutines.
  if (button == "box" && box->CanOpen()) StartRoutine(box->Open());
}

void FortuneWheelController::Stop() { PlayClickSound(); }

void FortuneWheelController::OnAdsButtonClick() {
  // Set before UpdateView, which reads isSpinning to grey out the button.
  isSpinning = FortuneWheel::Instance().hasWatchedAds = true;
  WrapperClass::LogEvent("Watch FortuneWheel Ad");
  UpdateView();
  // The result is settled before the wheel moves; the animation only leads to it.
  targetIndex = FortuneWheel::RandomSpinReward();
  StartRoutine(Spin());
  GameStatus::Instance().Add(Status::spin_fortune_wheel, 1);
}

Routine FortuneWheelController::Spin() {
  co_await spinWheelGO->SpinTo(targetIndex);
  OnSpinComplete();
}

void FortuneWheelController::OnSpinComplete() {
  const Vec2 prizeAt = spinWheelGO->GetNode().LocalToWorld(kPrizeAt);
  Audio::PlaySound("Sounds/SFX/win_prize");
  // Must come before the count is raised. On the fifth spin the count is still 4 here and the
  // spark flies; the other way round the box would already be full and the gauge would miss its
  // last step.
  if (!FortuneWheel::BoxCanClaim()) box->AddSpinFrom(prizeAt);
  FortuneWheel::OnSpinComplete();
  Utilities::AddRegular({slots.at(targetIndex)}, true, prizeAt);
  WrapperClass::LogEvent("Complete SpinWheel");

  // Cleared after the prize is paid, so clicks stay blocked until then.
  isSpinning = FortuneWheel::Instance().hasWatchedAds = false;
  UpdateView();
  if (auto* hub = DecorSceneController::Find()) hub->UpdateView();
}

}  // namespace tilenook
