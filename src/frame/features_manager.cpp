#include "frame/features_manager.h"

#include <stdexcept>
#include <string>

#include "frame/settings.h"

namespace tilenook {
namespace {

// In the order of FeaturesID.
constexpr const char* kIdNames[] = {
    "ItemCollection", "Storage",    "HOCoin",    "HOLogo", "ObserveMode", "DailyQuest",
    "Achievement",    "DailyBonus", "Chest",     "NPC",    "Cat",         "Shop",
    "M3Materials",    "M3Honey",    "Solitaire", "Onet",   "M3Drop",      "SendMagnifier"};

std::out_of_range NotFound(FeaturesID id) {
  return std::out_of_range(std::string("Feature id not found! Feature: ") + kIdNames[static_cast<int>(id)]);
}

}  // namespace

bool FeaturesManager::IsUnlocked(FeaturesID id) const {
  if (Settings::unlockAllFeatures) return true;
  throw NotFound(id);
}

}  // namespace tilenook
