#pragma once

#include "ui/balances/global_panel_base.h"

namespace tilenook {

namespace EventBusData {
struct PointsManagerAddData;
struct PointsManagerSubstractData;
}  // namespace EventBusData

// A balance that announces each change, counted in `Value`.
template <typename Value>
class AnnouncedBalance : public GlobalPanelBase {
 public:
  using GlobalPanelBase::GlobalPanelBase;

  // False, with nothing changed, when the balance is short.
  bool TrySubtract(Value amount, bool useAnimation = false) {
    if (!HasAmount(amount)) return false;
    Announce([&] { Subtract(amount, useAnimation); });
    return true;
  }

  Value GetValue() const { return static_cast<Value>(Total()); }
  bool HasAmount(Value amount) const { return amount <= GetValue(); }

  Event<Value, Value> ValueChanged;  // the new balance, then the old

 protected:
  void Announce(const auto& change) {
    const Value before = GetValue();
    change();
    ValueChanged.Raise(GetValue(), before);
  }
};

// Money, won in levels and spent on decor.
class CoinsManager : public AnnouncedBalance<double> {
 public:
  CoinsManager() : AnnouncedBalance(GlobalPanelType::Money) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;
  static void ShowNotEnoughInfo(bool noGems);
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
class GemsManager : public AnnouncedBalance<int> {
 public:
  GemsManager() : AnnouncedBalance(GlobalPanelType::Gem) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;
  void Subtract(double amount, bool useAnimation = false) override;
  // False, with nothing changed, when the balance is short.
  bool TrySubtract(int amount, GemSpending spending, bool useAnimation = false);
};

// Reward points, which also come and go through the event bus.
class PointsManager : public AnnouncedBalance<int> {
 public:
  PointsManager() : AnnouncedBalance(GlobalPanelType::Point) {}

  void Add(double amount, bool useAnimation = false, Vec2 fromPosition = {}) override;

 private:
  void OnCreate() override;
  void Addpoints(const EventBusData::PointsManagerAddData& data);
  void SubstractPoints(const EventBusData::PointsManagerSubstractData& data);
};

}  // namespace tilenook
