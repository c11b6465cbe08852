#include "frame/features_manager.h"

#include <stdexcept>

#include "frame/settings.h"
#include "services/localisation/translation.h"

namespace tilenook {

bool FeaturesManager::IsUnlocked(FeaturesID id) const {
  if (Settings::unlockAllFeatures) return true;
  throw std::out_of_range("Feature id not found! Feature: " + std::to_string(static_cast<int>(id)));
}

std::string FeaturesManager::GetLockedDescription(FeaturesID id) const {
  return Utilities::GetTranslationText("feature_desc_" + std::to_string(static_cast<int>(id) + 1));
}

}  // namespace tilenook
