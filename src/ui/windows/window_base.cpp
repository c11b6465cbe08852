/*
 * Links a window's code to its controller and the window manager, through default button handling,
 * closing and the back key.
 */
#include "ui/windows/window_base.h"

#include "engine/platform/input.h"
#include "services/feedback/button_sound.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

void WindowBase::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "close") CloseWindow();
}

WindowController& WindowBase::Controller() const { return GetNode().Require<WindowController>(); }

void WindowBase::CloseWindow(Action closedAction) {
  // While a close is under way, a further call does nothing and its action is dropped.
  if (!Controller().IsClosing()) Controller().CloseWindow(true, true, std::move(closedAction));
}

bool WindowBase::ConsumeBackKey() const {
  // The order matters: the key is consumed only once this window is known to be entitled to it.
  return Windows().TakesBackKey(Controller()) && Input::ConsumeBack();
}

void BuildWindow(WindowBase& window, std::string path) {
  Node& root = window.GetNode();
  root.GetRect().Stretch();
  root.Add<WindowController>().path = std::move(path);
  window.Build(root);
}

}  // namespace tilenook
