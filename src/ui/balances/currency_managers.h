#pragma once

#include "ui/balances/global_panel_base.h"

namespace tilenook {

namespace EventBusData {
struct PointsManagerAddData;
struct PointsManagerSubstractData;
}  // namespace EventBusData

// Money, won in levels and spent on decor.
class CoinsManager : public GlobalPanelBase {
 public:
  CoinsManager() : GlobalPanelBase(GlobalPanelType::Money) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;
  // False, with nothing changed, when the balance is short.
  bool TrySubtract(double amount, bool useAnimation = false);

  double GetValue() const { return Total(); }
  bool HasAmount(double amount) const { return amount <= GetValue(); }

  Event<double, double> ValueChanged;  // the new balance, then the old
};

// Why gems were spent, for analytics.
enum class GemSpending {
  WeeklyEvent,
  LevelOfTheDay,
  RefillLives,
  AddMove,
  BuyHammer,
  BuySaw,
  BuyScraper,
  BuyShuffle,
  BoosterShop,
  FreeDecorPromo,
  TaskRefresh,
};

// Gems, which come only from rewards and buy moves, lives and boosters.
class GemsManager : public GlobalPanelBase {
 public:
  GemsManager() : GlobalPanelBase(GlobalPanelType::Gem) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;
  void Subtract(double amount, bool useAnimation = false) override;
  // False, with nothing changed, when the balance is short.
  bool TrySubtract(int amount, GemSpending spending, bool useAnimation = false);

  int GetValue() const { return static_cast<int>(Total()); }
  bool HasAmount(int amount) const { return amount <= GetValue(); }

  Event<int, int> ValueChanged;  // the new balance, then the old
};

// Reward points, which also come and go through the event bus.
class PointsManager : public GlobalPanelBase {
 public:
  PointsManager() : GlobalPanelBase(GlobalPanelType::Point) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;
  // False, with nothing changed, when the balance is short.
  bool TrySubtract(int amount, bool useAnimation = false);

  int GetValue() const { return static_cast<int>(Total()); }
  bool HasAmount(int amount) const { return amount <= GetValue(); }

  Event<int, int> ValueChanged;  // the new balance, then the old

 private:
  void OnCreate() override;
  void Addpoints(const EventBusData::PointsManagerAddData& data);
  void SubstractPoints(const EventBusData::PointsManagerSubstractData& data);
};

}  // namespace tilenook
