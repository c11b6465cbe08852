/*
 * Turns a kind and a typed input into changes to the player's record. Grant takes "iap" input as a
 * purchase id and otherwise needs a number within limits, which GrantAmount passes to the handler
 * for that kind. Currencies go through their managers or the event bus, while time grants shift
 * the offset that the game clock adds on reading. The kind strings are the link between Kinds,
 * PresetFor and the handlers, so they must be spelled alike in each.
 */
#include "frame/debug/debug_grants.h"

#include <fmt/format.h>

#include "decor/decor_scene_controller.h"
#include "engine/core/strings.h"
#include "events/daily/level_of_the_day.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "progression/star_box/level_star.h"
#include "ui/balances/currency_managers.h"

namespace tilenook::DebugGrants {
namespace {

constexpr int kPremiumPointsFactor = 3;
// Keeps the casts to int in range: even tripled for a premium player, the points reach only 3e8.
constexpr double kLargestAmount = 1e8;

void AddPoints(double amount) {
  const double points = Core::Instance().IsPremiumUser() ? amount * kPremiumPointsFactor : amount;
  EventBus::TriggerEvent(
      EventBusType::ADD_CURRENCY_POINTS,
      EventBusData::PointsManagerAddData{.amount = RoundToInt(points), .useAnimation = true});
}

void AddMinutes(int64_t minutes) {
  // A negative amount moves the clock back.
  SaveManager::playerData().addedTime += minutes;
  SaveManager::SaveGame();
}

void AddEndlessPowerUp(std::string_view powerUp, int minutes) {
  // Builds the reward text that the parser reads, such as "30 infinite_bomb", and at(0) throws if
  // nothing was parsed from it.
  Utilities::AddRegular(Utilities::ParseRegular(fmt::format("{} infinite_{}", minutes, powerUp)).at(0));
  SaveManager::SaveGame();
}

void AddStars(int count) {
  LevelStar::Instance().IncreaseCounter(count);
  // The counter rises in either case; the animation plays only when a hub is found.
  if (auto* hub = DecorSceneController::Find()) hub->StartRoutine(hub->AnimateEarnedStar());
}

void GrantAmount(std::string_view kind, double amount) {
  // Drops the fraction, so 2.9 stars become 2, while money and gems receive the full amount.
  const int whole = static_cast<int>(amount);
  if (kind == "Money") Core::Instance().coinsManager->Add(amount, true);
  if (kind == "gem") Core::Instance().gemsManager->Add(amount, true);
  if (kind == "points") AddPoints(amount);
  if (kind == "Star") AddStars(whole);
  if (kind == "minute") AddMinutes(whole);
  // Multiplies in 64 bits, since 1e8 hours make 6e9 minutes, too many for a 32-bit int.
  if (kind == "hour") AddMinutes(int64_t{60} * whole);
  if (kind.starts_with("inf_")) AddEndlessPowerUp(kind.substr(kind.find('_') + 1), whole);
}

}  // namespace

std::vector<std::string> Kinds() {
  return {"Money", "gem", "points", "minute", "hour", "Star", "inf_bomb", "inf_battery", "inf_drill", "iap"};
}

std::string_view PresetFor(std::string_view kind) {
  if (kind == "Money") return "1000";
  return kind == "Star" ? "100" : "";
}

void Grant(std::string_view kind, const std::string& input) {
  if (kind == "iap") {
    // The input is kept as typed. "monthly_pass" makes IsPremiumUser true, as both use the server
    // clock.
    SaveManager::privateData().purchasedIAPs.push_back({.id = input, .purchaseDate = GameTime::Server()});
  } else if (const auto amount = ParseDouble(input); amount && std::abs(*amount) <= kLargestAmount) {
    GrantAmount(kind, *amount);
  }
}

void ResetCheatDate() {
  // Must come first: GameTime::Server() includes this offset, and the dates below would otherwise
  // be stamped with the shifted time.
  SaveManager::playerData().addedTime = 0;
  PrivateData& record = SaveManager::privateData();
  record.zuvaruVuvodaResetDate = record.daruvezIdadideroResetDate = record.movesCollectorResetDate =
      GameTime::Server();
  if (record.weeklyEventProgress) record.weeklyEventProgress->resetDate = GameTime::Server();
  record.levelofthedayStartEventDate = GameTime::Server();
  LevelOfTheDay::ResetEvent(true);
  SaveManager::SaveGame();
}

}  // namespace tilenook::DebugGrants
