#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tilenook {

class CanvasGroup;

enum class PanelDirection { UP, DOWN, LEFT, RIGHT };

// Slides a panel out over an edge of the screen and back. It takes no taps while it moves.
class PanelController : public Component {
 public:
  explicit PanelController(PanelDirection hideDirection = PanelDirection::UP, float hideDistance = 250)
      : hideDirection(hideDirection), hideDistance(hideDistance) {}

  // A new slide replaces a running one, whose action is then never called.
  void TweenIn(Action onComplete = {}) { Slide(true, std::move(onComplete)); }
  void TweenOut(Action onComplete = {}) { Slide(false, std::move(onComplete)); }
  bool IsTweening() const { return slide.IsActive(); }

  // A disabled panel is invisible, lets taps through and ignores slides.
  bool Disabled() const { return disabled; }
  void SetDisabled(bool value);

  // The way out.
  Vec2 Direction() const;

  PanelDirection hideDirection;
  float hideDistance;
  bool startInside = false;      // the panel is built at its hidden place, not its shown one
  bool disableOnTweenIn = true;  // it is deactivated once it has slid out
  bool isGlobal = false;         // a slide survives a scene change
  bool timeScaleDependent = false;
  bool tweenedIn = false;  // the last finished slide was inwards

 private:
  void OnCreate() override;
  void Slide(bool in, Action onComplete);
  CanvasGroup& Group() const;

  Vec2 initialPosition;
  Tween slide;
  bool disabled = false;
};

}  // namespace tilenook
