/*
 * Answers questions about features without a table behind them: IsUnlocked can only say yes or
 * throw, GetFeatureName throws, and the locked description comes from the translations.
 */
#include "frame/features_manager.h"

#include <stdexcept>

#include "frame/settings.h"
#include "services/localisation/translation.h"

namespace tilenook {
namespace {

// In the order of FeaturesID.
constexpr const char* kIdNames[] = {
    "ItemCollection", "Storage",    "HOCoin",    "HOLogo", "ObserveMode", "DailyQuest",
    "Achievement",    "DailyBonus", "Chest",     "NPC",    "Cat",         "Shop",
    "M3Materials",    "M3Honey",    "Solitaire", "Onet",   "M3Drop",      "SendMagnifier"};

// Returns the exception for the caller to throw. The id indexes kIdNames directly, so a new
// FeaturesID needs its name at the same position.
std::out_of_range NotFound(const std::string& what, FeaturesID id) {
  return std::out_of_range("Feature " + what + " not found! Feature: " + kIdNames[static_cast<int>(id)]);
}

}  // namespace

bool FeaturesManager::IsUnlocked(FeaturesID id) const {
  if (Settings::unlockAllFeatures) return true;
  throw NotFound("id", id);
}

std::string FeaturesManager::GetFeatureName(FeaturesID id) const { throw NotFound("name", id); }

std::string FeaturesManager::GetLockedDescription(FeaturesID id) const {
  // The keys count from 1, so Storage, with the value 1, reads feature_desc_2.
  return Utilities::GetTranslationText("feature_desc_" + std::to_string(static_cast<int>(id) + 1));
}

}  // namespace tilenook
