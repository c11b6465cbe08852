#pragma once

#include "ui/balances/global_panel_controller.h"

namespace tilenook {

// A counter of money, gems or points. When one goes away, the others of its balance catch up.
class CurrencyCounter : public GlobalPanelController {
 public:
  using GlobalPanelController::GlobalPanelController;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual GlobalPanelBase& Manager() const;
  void OnDisplayUpdatedHandler();
};

class CoinsPanelController : public CurrencyCounter {
 public:
  CoinsPanelController() : CurrencyCounter(GlobalPanelType::Money) {}
  static void Build(Node& node);
};

class GemsPanelController : public CurrencyCounter {
 public:
  GemsPanelController() : CurrencyCounter(GlobalPanelType::Gem) {}
  static void Build(Node& node);
};

// A tap on it explains what points are for.
class PointsPanelController : public CurrencyCounter {
 public:
  PointsPanelController() : CurrencyCounter(GlobalPanelType::Point) {}
  static void Build(Node& node);

 private:
  void Explain() const;
};

}  // namespace tilenook
