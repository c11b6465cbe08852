#pragma once

#include "engine/tween/tween.h"
#include "events/common/event_panel.h"

namespace tilenook {

class CanvasGroup;
class Image;
class Label;
class ProgressBar;

// The moves collector in the event panel: the time left, or for a moment a bar that takes a win's moves.
class MovesCollectorButton : public EventPanelButton {
 public:
  static void AddTo(EventPanel& panel);

  void UpdateView() override;
  void OnButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override { CheckForAddition(); }
  void CheckForAddition();
  void AnimateAddition();
  void ShowProgress(float moves);
  void ShowTag(bool canClaim);

  Ref<Node> icon;
  Ref<Node> padlock;
  Ref<Image> cooldowntextBG;
  Ref<CanvasGroup> cooldownGroup;
  Ref<Label> cooldownText;
  Ref<ProgressBar> progressSlider;
  Ref<CanvasGroup> progressGroup;
  Tween addition;
  bool isCalling = false;  // for a tap
};

}  // namespace tilenook
