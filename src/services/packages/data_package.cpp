// Applying one data package: each text goes, by its name, to a table or a language.
#include <fmt/format.h>

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/packages/content_loader.h"
#include "services/packages/language_files.h"
#include "services/packages/stored_package.h"

namespace tilenook::ContentLoader {
namespace {

// What remains to be done once a text has been accepted.
struct Outcome {
  std::optional<StoredPackage> storeAs;
  bool migrate = false;
};

// The room files seen in this run, by name. The first of a name is the one that counts.
OrderedMap<std::string, ClientRoomRows> clientRoomDataDic;

Outcome ApplyClientRooms(const Package::Asset& file) {
  ClientRoomRows rows = ClientRoomData::Parse(file.bytes);
  if (!clientRoomDataDic.contains(file.name)) clientRoomDataDic[file.name] = std::move(rows);
  const bool merge = clientRoomDataDic.size() >= 2;
  if (merge) {
    for (const auto& [name, kept] : clientRoomDataDic) ClientRoomData::Instance().Merge(kept);
  }
  return {StoredPackage(file.name), merge};
}

Outcome ApplyDecor(const Package::Asset& file) {
  const auto words = Split(file.name, "_");
  const auto room = words.size() > 2 ? ParseInt(words[2]) : std::nullopt;
  if (!room) throw std::runtime_error("Its name holds no room number");
  DecorData::Instance().ReadRoom(*room, file.bytes);
  return {StoredPackage("decor_data", *room), true};
}

// Throws, having changed nothing, for a text that its table refuses.
Outcome Apply(const Package::Asset& file) {
  const std::string& name = file.name;
  if (name == "dialogue_detail_data") {
    Log::Info("Load Dialogue Detail Data");
    DialogueEventData::Instance().ReadAvailableRooms(file.bytes);
    return {};
  }
  if (IsLanguageFile(file)) {
    Log::Info("Localization Data");
    LoadLanguageFile(file);
    return {};
  }
  if (name == "dialogue_data") {
    Log::Info("Dialogue Data");
    DialogueData::Instance().ReadExtensionRows(file.bytes);
    return {StoredPackage("dialogue"), true};
  }
  if (name == "dialogue_event_data") {
    Log::Info("Dialogue Event Data");
    DialogueEventData::Instance().ReadExtensionRows(file.bytes);
    return {StoredPackage("dialogue"), true};
  }
  if (name == "client_data" || name == "seasonal_client_data" || name == "free_decor_client_data") {
    return ApplyClientRooms(file);
  }
  if (ContainsText(name, "decor_data")) {
    Log::Info("Decor Data");
    return ApplyDecor(file);
  }
  if (name == "prestige_reward_data") {
    Log::Info("Prestige Reward Data");
    PrestigeRewardData::Instance().ReadRows(file.bytes);
    return {StoredPackage(name), true};
  }
  return {};
}

Outcome ApplyOrSkip(const Package::Asset& file) {
  try {
    return Apply(file);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The table {} is skipped: {}", file.name, error.what()));
    return {};
  }
}

}  // namespace

void LoadBundleData(std::string_view url, std::string_view hash, const Package& package) {
  Log::Info("LoadBundleData");
  for (const Package::Asset& file : package.texts) {
    if (file.bytes.empty()) continue;
    Log::Warning("ALL BUNDLE NAME: " + file.name);
    const Outcome outcome = ApplyOrSkip(file);
    if (outcome.storeAs) outcome.storeAs->Store(url, hash);
    if (outcome.migrate) SaveManager::ModifyLoadedVariables();
  }
  Preferences::Save();
  // A manifest may list thousands of packages, which arrive together: one write follows them all.
  SaveManager::SaveGame(SaveManager::Write::Soon);
}

}  // namespace tilenook::ContentLoader
