#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tilenook {

enum class FeaturesID {
  ItemCollection,
  Storage,
  HOCoin,
  HOLogo,
  ObserveMode,
  DailyQuest,
  Achievement,
  DailyBonus,
  Chest,
  NPC,
  Cat,
  Shop,
  M3Materials,
  M3Honey,
  Solitaire,
  Onet,
  M3Drop,
  SendMagnifier,
};

// Feature locks. No feature is registered, so asking about one throws unless everything is unlocked.
class FeaturesManager : public Component {
 public:
  bool IsUnlocked(FeaturesID id) const;
  std::string GetFeatureName(FeaturesID id) const;
  std::string GetLockedDescription(FeaturesID id) const;
};

}  // namespace tilenook
