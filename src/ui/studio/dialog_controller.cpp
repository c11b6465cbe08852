/*
 * Animates a dialog that opens out of a thin strip and folds back into it. Show and Close find the
 * parts by the names that Build gives them, and each animation first kills the earlier tweens on
 * its part, so that opening and closing don't fight over it. Close ends in Hide, which turns the
 * node off, brings back the previous dialog and reports the closing. Without a window both skip
 * the animation and go straight to the action.
 */
#include "ui/studio/dialog_controller.h"

#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "ui/kit/buttons.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kRollSeconds = 0.2f;
// The buttons start at 0.15 s and end at 0.35 s, after the panel has finished at 0.2 s.
constexpr float kButtonsDelay = 0.15f;
constexpr float kButtonsLeaveSeconds = 0.1f;
constexpr const char* kButtonParts[] = {"Close Button", "ActionButtons"};

Tween Roll(Node& part, float y) {
  KillTweens(part);
  return TweenLocalMoveY(part, y, kRollSeconds).Unscaled();
}

void Unroll(Node& part, float fromY, float toY) {
  part.SetLocalPosition({part.LocalPosition().x, fromY});
  Roll(part, toY);
}

Tween Unfold(Node& part) {
  KillTweens(part);
  part.SetLocalScale({1, 0});
  return TweenScale(part, 1, kRollSeconds).Unscaled();
}

Tween Fold(Node& part, float seconds) {
  KillTweens(part);
  return TweenScaleY(part, 0, seconds).Unscaled();
}

}  // namespace

DialogController& DialogController::Build(Node& node, const Phrase& title) {
  const Vec2 size{900, 560};
  Node& parts = Kit::AddGroup(node, "window", {.size = size});
  auto& dialog = node.Add<DialogController>();
  Kit::AddSurface(parts, "Background", {.size = size}, Surface::Panel);
  Kit::AddSurface(parts, "lowerSlate", {.size = {940, 84}}, Surface::GoldCard);
  Kit::AddRibbon(parts, "Title", {.size = {1020, 150}}, title);
  Kit::AddRoundButton(parts, "Close Button", {size * 0.5f, Kit::kRoundButtonSize}, Tone::Red, "close",
                      [&dialog] { dialog.Close(); });
  Kit::AddGroup(parts, "ActionButtons", {{0, -150}, {800, 140}});
  return dialog;
}

void DialogController::OnCreate() {
  // A window assigned beforehand is kept; the search is just the fallback.
  if (!window) window = GetNode().Find("window");
  if (!window) Log::Error("DialogController : No Window to be found, there wont be any animation");
}

void DialogController::OnUpdate() {
  // The flag is tested first, so a dialog that can't be closed this way doesn't consume the back
  // press.
  if (closableByPressingBack && Input::ConsumeBack()) Close();
}

void DialogController::Show(const Action& action) {
  openEvent.Raise();
  GetNode().SetActive(true);
  if (!window) return Invoke(action);

  // With the 560 high window from Build this is 280: the title travels from 30 to 280 and the
  // slate from -10 to -280.
  const float halfHeight = window->GetRect().Size().y * 0.5f;
  window->SetActive(true);
  // The action runs when the panel is open, while the buttons are still unfolding.
  Unfold(window->Child("Background")).OnComplete(action);
  Unroll(window->Child("Title"), 30, halfHeight);
  Unroll(window->Child("lowerSlate"), -10, -halfHeight);
  for (const char* name : kButtonParts) {
    // The buttons are optional, so Find may return null here.
    if (Node* part = window->Find(name)) Unfold(*part).SetDelay(kButtonsDelay);
  }
}

void DialogController::Close(const Action& action) {
  if (!window) return Hide(action);
  // The dialog may be destroyed before the fold ends, so the callback that uses it is wrapped in
  // IfAlive.
  Fold(window->Child("Background"), kRollSeconds).SetEase(Ease::InQuad).OnComplete(IfAlive([this, action] {
    Hide(action);
  }));
  Roll(window->Child("Title"), 20).SetEase(Ease::InQuad);
  Roll(window->Child("lowerSlate"), -10.5f).SetEase(Ease::InQuad);
  for (const char* name : kButtonParts) {
    if (Node* part = window->Find(name)) Fold(*part, kButtonsLeaveSeconds);
  }
}

// The previous dialog is shown before closedEvent is raised, and the action comes last, so
// listeners and the action find this node already inactive.
void DialogController::Hide(const Action& action) {
  GetNode().SetActive(false);
  if (prevDialogController) prevDialogController->Show();
  closedEvent.Raise();
  Invoke(action);
}

}  // namespace tilenook
