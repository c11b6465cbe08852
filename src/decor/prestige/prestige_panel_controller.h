#pragma once

#include "ui/balances/currency_counters.h"

namespace tilenook {

class Image;

// The top bar's prestige counter: the way to the next tier or, in a finished room, to owning every
// variant. A tap opens the prestige window.
class PrestigePanelController : public CurrencyCounter {
 public:
  PrestigePanelController() : CurrencyCounter(GlobalPanelType::Prestige) {}
  static void Build(Node& node);

  // Shows the dot and the hint while there is something to claim.
  void UpdateView();
  void UpdateValue() override;

 private:
  GlobalPanelBase& Manager() const override;
  void OnStart() override { OnCompleteUpdateValue(); }
  void OnUpdateValue() override;
  static void OnClick();

  Ref<Image> fill;
  Ref<Node> notif;
  Ref<Node> claimText;
};

}  // namespace tilenook
