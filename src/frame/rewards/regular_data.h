#pragma once

#include <string>

namespace tilenook {

enum class RegularType {
  None,
  Money,
  Gem,
  Energy,
  MaxEnergy,
  Experience,
  SocialEnergy,
  MaxSocialEnergy,
  Ticket,
  Influence,
  Material,
  Item,
  ItemCollection,
  EventItem,
  Amulet,  // A booster.
  Chest,
  Storage,
  PetItem,
  Package,
  Blueprint,
  Decor,
  Lives,
  InfiniteLife,
  SeasonalCurrency,
  DailyReward,
  EventBypass,
  NoAds,
  FreeDecor,
  InfiniteDrill,
  InfiniteBomb,
  InfiniteBattery,
};

// How an item's amount is written: not at all ("hammer"), in front ("3 hammer") or behind ("hammer+3").
enum class ParseRegularFormat { Normal, NormalWithAmount, NormalWithAmountPlus };

// One reward.
struct RegularData {
  // The amount as the player reads it, in the current language: "1,500", "2h".
  std::string AmountString() const;

  RegularType type = RegularType::None;
  int amount = 0;  // A count, minutes or days, by type.
  std::string name;
  std::string texture;         // The name of its icon.
  int idx = 0;                 // A booster's id.
  std::string additionalData;  // What a daily reward pays each day.
};

}  // namespace tilenook
