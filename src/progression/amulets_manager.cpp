/*
 * Keeps the booster counts in the private save data and takes each booster's texts from its table
 * row. The enum value is the index into both, so reordering AmuletID would give saved counts to
 * the wrong boosters.
 */
#include "progression/amulets_manager.h"

#include "engine/core/strings.h"
#include "frame/save/save_manager.h"
#include "services/localisation/translation.h"
#include "services/tables/booster_data.h"

namespace tilenook {
namespace {

int& SavedCount(AmuletID id) { return SaveManager::privateData().currentAmulet.at(static_cast<size_t>(id)); }

// Built from the name in the table, not from the enum: a row named "Saw" gives "booster_saw".
std::string PhraseKey(AmuletID id) { return "booster_" + ToLower(BoosterRow(id).name); }

}  // namespace

const BoosterDataRow& BoosterRow(AmuletID id) {
  return BoosterData::Instance().Rows.at(static_cast<size_t>(id));
}

int AmuletsManager::GetCurrentAmuletOwned(AmuletID id) const { return SavedCount(id); }

int AmuletsManager::IncreaseCurrentAmuletOwned(AmuletID id, int amount) {
  // SavedCount returns a reference, so the sum is already in the record when SaveGame runs.
  const int count = SavedCount(id) += amount;
  SaveManager::SaveGame();
  return count;
}

int AmuletsManager::DecreaseCurrentAmuletOwned(AmuletID id) { return IncreaseCurrentAmuletOwned(id, -1); }

std::string AmuletsManager::GetName(AmuletID id) const {
  return Utilities::GetTranslationText(PhraseKey(id), BoosterRow(id).name);
}

std::string AmuletsManager::GetUsageInfo(AmuletID id) const {
  return Utilities::GetTranslationText(PhraseKey(id) + "_usageinfo", BoosterRow(id).usageInfo);
}

}  // namespace tilenook
