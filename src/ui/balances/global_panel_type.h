#pragma once

#include <string_view>

namespace tilenook {

enum class GlobalPanelType {
  Money,
  Gem,
  Prestige,
  Energy,
  Ticket,
  SocialEnergy,
  Storage,
  Influence,
  SeasonalCurrency,
  Point,
};

struct BalanceNames {
  std::string_view flyingIcon;
  std::string_view counter;  // its template, under "AllScene/"
  std::string_view icon;
};

const BalanceNames& NamesOf(GlobalPanelType type);

// The balance in the player record. Types that are not saved read as 0 and ignore changes.
double StoredBalance(GlobalPanelType type);
void AddToStoredBalance(GlobalPanelType type, double amount);
// Never goes below zero. Prestige cannot be spent.
void TakeFromStoredBalance(GlobalPanelType type, double amount);

}  // namespace tilenook
