#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/balances/global_panel_type.h"

namespace tilenook {

class GlobalPanelBase;
class Label;

// The counter of a balance: a number that runs to each new total.
class GlobalPanelController : public Component {
 public:
  explicit GlobalPanelController(GlobalPanelType type) : type(type) {}

  // Gives a node the look of a top-bar counter, this far from the top left corner.
  static void BuildLook(Node& node, GlobalPanelType type, float x);

  double GetTotalValue() const;
  bool TweeningValue() const { return numberRun.IsActive(); }

  // Runs the number to the total, or jumps there.
  virtual void UpdateValue();
  virtual void UpdateValueToActualTotalValue();
  // Like UpdateValue, but lets a run that is under way finish first.
  void Refresh();
  void StopNumber();

  void SlideInAsTemporary();
  // In the world, once any slide has ended.
  Vec2 RestingPosition() const;
  Vec2 IconPosition() const;
  std::string Format(double value) const;

  GlobalPanelType type;
  Ref<Label> text;  // the child "Text" when unset
  Ref<GlobalPanelBase> globalPanelBase;
  bool isAboveBlackBG = false;  // stays visible while a window is open
  bool isTemporaryWidget = false;
  bool useFloatingPoint = false;  // rounds the number, which is otherwise cut
  bool timeScaleDependent = false;
  int objTweenedToThisWidget = 0;
  double valueDisplayed = 0;

 protected:
  void OnEnable() override;
  virtual void OnUpdateValue();
  virtual void OnCompleteUpdateValue();

 private:
  void Leave();

  Tween numberRun;
  Tween leaving;
  Vec2 restingPlace;
  bool needUpdateAfterTween = false;
};

}  // namespace tilenook
