/*
 * Maps a balance type to its display names and to its place in the player record. Money is a
 * double with a field of its own, and the other saved types are integers reached through
 * WholeBalance. A null from there means nothing is stored, which makes reads give 0 and changes do
 * nothing.
 */
#include "ui/balances/global_panel_type.h"

#include <algorithm>
#include <limits>

#include "engine/core/lists.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

// Indexed by GlobalPanelType, so rows must keep the order of the enum: SeasonalCurrency is 8 and
// takes the ninth row.
constexpr BalanceNames kNames[] = {
    {"Coin Image", "Coins Panel", "money"},
    {"Gem Image", "Gems Panel", "gem"},
    {"Prestige Image", "Prestige Panel", "prestige"},
    {"Energy Image", "Energy Panel", "energy"},
    {"Ticket Image", "Ticket Panel", "ticket"},
    {"Social Energy Image", "Social Energy Panel", "social_energy"},
    {"Storage Image", "Storage Panel", "CUSTOM"},
    {"Influence Image", "Influence Panel", "influence"},
    {"Seasonal Currency Image", "Seasonal Currency Panel", "seasonal_coupon"},
    {"Point Image", "Points Panel", "point"},
};

// Every saved balance but money is a whole number.
int* WholeBalance(GlobalPanelType type) {
  PrivateData& record = SaveManager::privateData();
  const int room = SaveManager::publicData().currentRoom;
  switch (type) {
    case GlobalPanelType::Gem: return &record.totalGems;
    case GlobalPanelType::Prestige:
      // Prestige is kept per room, and a room outside the list counts as not stored.
      return InRange(record.prestigePoint, room) ? &record.prestigePoint[room] : nullptr;
    case GlobalPanelType::SeasonalCurrency: return &record.totalSeasonalCurrency;
    case GlobalPanelType::Point: return &record.totalPoints;
    // Money ends here too, so AddToStoredBalance can try both kinds without touching two balances.
    default: return nullptr;
  }
}

void AddTruncated(int& balance, double amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in double and then clamped, so it cannot overflow: 2147483647 plus 5 stays
  // 2147483647. Fractions are cut towards zero, 2.9 to 2 and -2.9 to -2.
  balance = static_cast<int>(std::clamp<double>(balance + std::trunc(amount), Limits::min(), Limits::max()));
}

}  // namespace

const BalanceNames& NamesOf(GlobalPanelType type) { return kNames[static_cast<int>(type)]; }

double StoredBalance(GlobalPanelType type) {
  if (type == GlobalPanelType::Money) return SaveManager::privateData().totalCoins;
  const int* balance = WholeBalance(type);
  return balance ? *balance : 0;
}

void AddToStoredBalance(GlobalPanelType type, double amount) {
  if (type == GlobalPanelType::Money) SaveManager::privateData().totalCoins += amount;
  if (int* balance = WholeBalance(type)) AddTruncated(*balance, amount);
}

void TakeFromStoredBalance(GlobalPanelType type, double amount) {
  if (type == GlobalPanelType::Prestige) return;
  // Asking for 50 with 30 left takes 30, and pointSpent below grows by those 30, not by 50.
  const double taken = std::min(amount, StoredBalance(type));
  AddToStoredBalance(type, -taken);
  if (type == GlobalPanelType::Point) AddTruncated(SaveManager::privateData().pointSpent, taken);
}

}  // namespace tilenook
