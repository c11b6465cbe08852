/*
 * Takes the back key over from the window manager by switching off closableByPressingBack on the
 * same node, and raises an event instead.
 */
#include "ui/windows/window_controller_escape_interceptor.h"

#include "engine/platform/input.h"
#include "ui/windows/window_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

void WindowControllerEscapeInterceptor::OnEnable() {
  windowController = GetNode().Get<WindowController>();
  // The earlier value is kept, so a window that refused the back key before still does after
  // OnDisable.
  if (windowController) savedState = std::exchange(windowController->closableByPressingBack, false);
}

void WindowControllerEscapeInterceptor::OnDisable() {
  if (windowController) windowController->closableByPressingBack = savedState;
}

void WindowControllerEscapeInterceptor::OnUpdate() {
  if (windowController && Windows().TakesBackKey(*windowController) && Input::ConsumeBack())
    OnEscapePressed.Raise();
}

}  // namespace tilenook
