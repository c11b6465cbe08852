/*
 * Animates a window's scale for opening and closing and holds the action that completes a close.
 * The manager starts both animations and passes in what should follow. A stored finishClosing is
 * what marks the window as closing, so it is set, taken and cleared together with the closing
 * tween.
 */
#include "ui/windows/window_controller.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas_group.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kOpeningScale = 0.001f;

}  // namespace

void WindowController::CloseWindow(bool useAnim, bool destroyOnClose, Action closedAction) {
  Windows().CloseWindow(*this, useAnim, destroyOnClose, std::move(closedAction));
}

void WindowController::AnimateShowWindow(Vec2 position, Action onComplete) {
  Node& window = GetNode();
  // A zero position means none was given, and the window stays where it is.
  if (position != Vec2{}) window.SetPosition(position);
  window.SetLocalScale(kOpeningScale);
  opening = TweenScale(window, 1, kOpenSeconds).SetEase(Ease::InOutQuad).Unscaled();
  opening.OnComplete([this, onComplete = std::move(onComplete)] {
    // Cleared first, so that IsTweening no longer counts the opening when the callback runs.
    opening = {};
    onComplete();
  });
}

void WindowController::AnimateCloseWindow(Action onComplete) {
  // A second tap on a window that is already leaving must not buy or claim again.
  GetNode().GetOrAdd<CanvasGroup>().interactable = false;
  finishClosing = std::move(onComplete);
  closing = TweenScale(GetNode(), 0, kCloseSeconds).SetEase(Ease::InQuad).Unscaled();
  closing.OnComplete([this] { FinishClosing(); });
}

void WindowController::FinishClosing() {
  closing.Kill();
  // Emptied before the call: the action may destroy this window, and a second call finds nothing
  // to run.
  Invoke(std::exchange(finishClosing, {}));
}

void WindowController::Restore() {
  closing.Kill();
  // Drops the pending finish, so the window is not destroyed and its closed action does not run.
  finishClosing = {};
  if (auto* group = GetNode().Get<CanvasGroup>()) group->interactable = true;
  if (!opening.IsActive()) GetNode().SetLocalScale(1);
}

}  // namespace tilenook
