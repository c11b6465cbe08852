#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"
#include "ui/kit/buttons.h"
#include "ui/windows/window_controller.h"

namespace tilenook {

// The base of every window. A window lays itself out in Build, and hears its buttons by name.
class WindowBase : public Component, public ButtonHandler {
 public:
  // The root fills the screen. No hook has run yet, and there is no data yet.
  virtual void Build(Node& root) = 0;

  // Called by the window manager only.
  virtual void OnWindowClosed() {}
  virtual void OnWindowOpen() {}         // the opening animation has ended
  virtual void OnWindowDeactivated() {}  // another window has taken the top
  virtual void OnWindowActivated() {}    // this one has taken the top
  virtual void OnWindowReactivated() {}  // likewise, without an animation
  virtual void InitWithData(const std::any& /*data*/) {}

  // By default only "close" does anything.
  void OnButtonClick(std::string_view button) override;

  WindowController& Controller() const;
  // Closes with the animation, unless it is closing already. The action runs once it is gone.
  void CloseWindow(Action closedAction = {});

 protected:
  // For a window that answers the back key itself: true when the key went down for this window.
  bool ConsumeBackKey() const;
};

// Gives a window's root what every window has, then builds the window.
void BuildWindow(WindowBase& window, std::string path);

// The template of the window class W under a window path such as "AllScene/WInfo".
template <typename W>
Template WindowTemplate(const std::string& path) {
  return {"Windows/" + path, [path](Node& root) { BuildWindow(root.Add<W>(), path); }};
}

}  // namespace tilenook
