/*
 * Adds to each balance what is special to it: sounds, whole amounts, spending records and event
 * bus requests. Gains pass through Announce, which reads the balance before and after the change
 * and raises ValueChanged with both. The saving and the animation are left to GlobalPanelBase.
 */
#include "ui/balances/currency_managers.h"

#include "board/level/level_data.h"
#include "engine/audio/audio.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/translation.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Indexed by GemSpending, so the order must match the enum: BuyHammer is 4 and finds the fifth
// name. A new reason needs its name at the same place.
constexpr const char* kSpendingNames[] = {
    "WeeklyEvent", "LevelOfTheDay", "RefillLives", "AddMove",        "BuyHammer",   "BuySaw",
    "BuyScraper",  "BuyShuffle",    "BoosterShop", "FreeDecorPromo", "TaskRefresh",
};

void PlayGainSound() { Audio::PlaySound("Sounds/SFX/coin_found_1"); }

}  // namespace

void CoinsManager::Add(double amount, bool useAnimation, Vec2 fromPosition) {
  if (useAnimation) PlayGainSound();
  // The base is named outright because a plain Add would call this override again.
  Announce([&] { GlobalPanelBase::Add(amount, useAnimation, fromPosition); });
}

void CoinsManager::ShowNotEnoughInfo(bool noGems) {
  const std::string advice = noGems ? Utilities::GetTranslationText("enable_coins_info")
                                    : Utilities::GetTranslationText("not_enough_coin_info");
  Windows().ShowWindow("AllScene/WInfo", Utilities::GetTranslationText("not_enough_coins") + "|" + advice);
}

void GemsManager::Add(double amount, bool useAnimation, Vec2 fromPosition) {
  if (useAnimation) PlayGainSound();
  // Cut before the base sees it, so 2.9 adds 2 and the text and icons show 2 as well. With 0.9 the
  // base does nothing, yet ValueChanged is still raised with two equal values.
  Announce([&] { GlobalPanelBase::Add(std::trunc(amount), useAnimation, fromPosition); });
}

// AnnouncedBalance::TrySubtract reaches this override through the virtual call, so those purchases
// are recorded too. A direct call does not raise ValueChanged.
void GemsManager::Subtract(double amount, bool useAnimation) {
  GlobalPanelBase::Subtract(amount, useAnimation);
  LevelData::AddLevelSpendingData(LevelSpendingType::Gem, static_cast<int>(amount));
}

// Hides the version without a reason, so a caller holding a GemsManager has to give one.
bool GemsManager::TrySubtract(int amount, GemSpending spending, bool useAnimation) {
  if (!AnnouncedBalance::TrySubtract(amount, useAnimation)) return false;
  WrapperClass::LogEvent(std::string("GemSpend ") + kSpendingNames[static_cast<int>(spending)], {}, true);
  return true;
}

void PointsManager::OnCreate() {
  Log::Info("IAPManager ADD_POINTS and SUBSTRACT_POINTS Method subcribe to EventBus");
  EventBus::Subscribe<EventBusData::PointsManagerAddData>(EventBusType::ADD_CURRENCY_POINTS, *this,
                                                          [this](const auto& data) { Addpoints(data); });
  EventBus::Subscribe<EventBusData::PointsManagerSubstractData>(
      EventBusType::SUBSTRACT_CURRENCY_POINTS, *this, [this](const auto& data) { SubstractPoints(data); });
}

void PointsManager::Addpoints(const EventBusData::PointsManagerAddData& data) {
  Add(data.amount, data.useAnimation, data.fromPosition);
}

// A request larger than the balance changes nothing, and the sender gets no answer.
void PointsManager::SubstractPoints(const EventBusData::PointsManagerSubstractData& data) {
  TrySubtract(data.amount, data.useAnimation);
}

void PointsManager::Add(double amount, bool useAnimation, Vec2 fromPosition) {
  Announce([&] { GlobalPanelBase::Add(std::trunc(amount), useAnimation, fromPosition); });
}

}  // namespace tilenook
