#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tilenook {

class WindowController;

// On a window's root: while enabled, the back key raises an event in place of closing the window.
class WindowControllerEscapeInterceptor : public Component {
 public:
  Event<> OnEscapePressed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Ref<WindowController> windowController;
  bool savedState = true;
};

}  // namespace tilenook
