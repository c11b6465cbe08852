#include "frame/save/save_manager.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "frame/core.h"
#include "frame/save/record_json.h"
#include "frame/save/save_cipher.h"
#include "frame/save/save_text.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_channels.h"
#include "services/analytics/wrapper_class.h"
#include "ui/balances/global_panel_type.h"

namespace tilenook {
namespace {

constexpr std::string_view kLocalSaveTimeKey = "local_save_time";
constexpr float kSaveDelay = 0.5f;

std::optional<PlayerData> installed;
PlayerData playerDataNotReversible;
Tween saveDelayedCall;
bool damagedSaveNotice = false;

const SaveCipher& Cipher() {
  static const SaveCipher cipher(Settings::savePassword, Settings::saveSalt);
  return cipher;
}

std::optional<std::string> Sealed(const PlayerData& record) {
  std::string bytes;
  if (!RunGuarded([&] { bytes = Cipher().Seal(CompressAndEncodeString(RecordToJson(record))); })) return {};
  return bytes;
}

void WriteInstalledRecord() {
  auto bytes = Sealed(SaveManager::playerData());
  if (!bytes) return;
  Files::WriteInBackground(SaveManager::GetSavePath(), std::move(*bytes),
                           [time = WallClock::LocalNow().ToIso()](bool written) {
                             if (!written) return;
                             Preferences::SetString(kLocalSaveTimeKey, time);
                             Preferences::Save();
                             SaveManager::SavePerformed.Raise(playerDataNotReversible);
                           });
}

void SetDamagedSaveAside(const std::string& path) {
  const auto keptAs = Files::SetAside(path);
  Log::Warning("The save file is damaged; " + (keptAs ? "it is kept as " + *keptAs : "it cannot be moved"));
  damagedSaveNotice = true;
}

bool PopulatePart(std::string_view label, std::string_view json, auto& part) {
  try {
    if (!json.empty()) MergeJson(json, part);
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Populate {} data Error : {}", label, error.what()));
    WrapperClass::LogEvent(ToLower(label) + " data failed");
    return false;
  }
}

}  // namespace

PlayerData& SaveManager::playerData() {
  if (!installed) Core::Instance().Init(LoadGame());
  return installed.value();
}

void SaveManager::Init(std::optional<PlayerData> record) {
  if (!record) {
    record.emplace();
    Preferences::DeleteAll();
    Preferences::Save();
  }
  SetDefaultPlayerDataValue(*record);
  ModifyLoadedVariables(*record);
  playerDataNotReversible = *record;
  installed = std::move(record);
}

std::optional<PlayerData> SaveManager::LoadGame() {
  const std::string path = GetSavePath();
  if (!Files::Exists(path)) return std::nullopt;
  const SaveCipher& cipher = Cipher();  // Faulty settings are not the file's fault.
  try {
    PlayerData record;
    MergeJson(DecodeAndUncompressString(cipher.Open(Files::Read(path).value())), record);
    return record;
  } catch (const std::exception&) {
    SetDamagedSaveAside(path);
    return std::nullopt;
  }
}

bool SaveManager::TakeDamagedSaveNotice() { return std::exchange(damagedSaveNotice, false); }

void SaveManager::SaveGame(Write when) {
  if (!Core::alreadyInit || DialogueChannels::IsRunning()) return;
  saveDelayedCall.Kill();
  if (when == Write::Now) {
    WriteInstalledRecord();
  } else {
    saveDelayedCall = DelayedCall(kSaveDelay, WriteInstalledRecord).Unscaled().SetId("global");
  }
}

bool SaveManager::WriteSaveGameToDisk(const PlayerData& record) {
  const auto bytes = Sealed(record);
  return bytes && Files::WriteAtomically(GetSavePath(), *bytes);
}

bool SaveManager::DeleteSaveGame(std::string_view name) {
  Files::FinishWriting();  // No save that lands late notes its time for the new player.
  if (!Files::Delete(GetSavePath(name))) {
    Log::Error("The save file cannot be deleted");
    return false;
  }
  Init(std::nullopt);
  return true;
}

void SaveManager::RevertSaveGame() { playerData() = playerDataNotReversible; }

bool SaveManager::PopulateSaveData(std::string_view privateJson, std::string_view publicJson,
                                   std::string_view socialJson) {
  const bool privateMerged = PopulatePart("Private", privateJson, privateData());
  const bool publicMerged = PopulatePart("Public", publicJson, publicData());
  const bool socialMerged = PopulatePart("Social", socialJson, playerData().socialData);
  return privateMerged && publicMerged && socialMerged;
}

void SaveManager::SetCurrencyValue(GlobalPanelType currencyType, int value) {
  if (currencyType == GlobalPanelType::Money) privateData().totalCoins = value;
  if (currencyType == GlobalPanelType::Gem) privateData().totalGems = value;
  if (currencyType == GlobalPanelType::Point) privateData().totalPoints = value;
  SaveGame();
}

std::string SaveManager::GetSavePath(std::string_view name) {
  return fmt::format("{}/{}.sav", Device::HomeFolder(), name);
}

bool SaveManager::DoesSaveGameExist(std::string_view name) { return Files::Exists(GetSavePath(name)); }

DateTime SaveManager::GetLocalSaveTime() {
  return DateTime::ParseIso(Preferences::GetString(kLocalSaveTimeKey)).value_or(DateTime::Epoch());
}

}  // namespace tilenook
