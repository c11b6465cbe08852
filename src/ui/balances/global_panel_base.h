#pragma once

#include <limits>
#include <string>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "ui/balances/global_panel_type.h"

namespace tilenook {

class GlobalPanelController;
class ObjectPool;

// One balance: it changes the saved amount and shows the change on its counter. When that counter is
// missing or behind a window, a temporary one slides in for the length of the animation.
class GlobalPanelBase : public Component {
 public:
  explicit GlobalPanelBase(GlobalPanelType type) : type(type) {}

  void Init();

  // Both save at once. With animation, icons fly to the counter from the world position.
  virtual void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {});
  // Takes at most the whole balance.
  virtual void Subtract(double amount, bool useAnimation = false);
  virtual int GetMaxValue() const { return std::numeric_limits<int>::max(); }

  double Total() const { return isGlobal ? StoredBalance(type) : totalValue; }
  std::string GetValueText() const;

  // Binds a counter. Without force, one that is bound already stays until its number has settled.
  void SetPanel(Node& newPanel, bool force = true, bool setFallbackPanelIfForce = true);
  // Goes back to the counter that was bound before, or to none.
  void SetPanelToNull(bool force);
  // Carries out a binding or unbinding that had to wait. True when another counter was bound.
  bool ApplyWaitingBinding();

  // Hides the icons in flight.
  void KillAllTweenAndDeactive();

  GlobalPanelType type;
  Ref<GlobalPanelController> panel;
  bool isGlobal = true;   // the balance is in the record, and icons fly
  double totalValue = 0;  // the balance when it is not
  std::string customIconName;
  Event<> OnDisplayUpdated;  // the counters of this balance should catch up
  Event<> OnValueUpdated;

 private:
  std::string IconName() const;
  GlobalPanelController& ChooseCounter();
  void ShowChange(const GlobalPanelController& counter, double amount, bool gained, Vec2 position) const;
  void FlyIcons(GlobalPanelController& counter, double amount, Vec2 from);
  void TweenObjComplete(const Ref<GlobalPanelController>& destination);

  Ref<ObjectPool> imagePool;
  Ref<GlobalPanelController> newPanelToSet;
  Ref<GlobalPanelController> fallbackPanel;
  bool setToNull = false;
};

}  // namespace tilenook
