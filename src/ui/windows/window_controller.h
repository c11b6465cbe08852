#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tilenook {

// On the root of every window: its opening and closing animations, and its handle on the stack.
class WindowController : public Component {
 public:
  void CloseWindow(bool useAnim = true, bool destroyOnClose = true, Action closedAction = {});

  bool IsTweening() const { return opening.IsActive() || IsClosing(); }
  bool IsClosing() const { return static_cast<bool>(finishClosing); }

  std::string path;  // "AllScene/WInfo"
  bool closableByPressingBack = true;

 private:
  friend class WindowManager;

  void AnimateShowWindow(Vec2 position, Action onComplete);
  void AnimateCloseWindow(Action onComplete);
  // Ends a closing animation now, also one whose tween was killed.
  void FinishClosing();
  // Undoes a closing, for a window that is shown again.
  void Restore();

  Tween opening;
  Tween closing;
  Action finishClosing;
};

}  // namespace tilenook
