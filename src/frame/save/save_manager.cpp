/*
 * Owns the player record in memory and moves it to and from the save file. Saving goes from record
 * to JSON, to compressed Base64 text, to sealed bytes, and then to a background write; ReadRecord
 * takes the same steps backwards. Init must have installed a record before it can be used, and
 * playerData() triggers that on first access. A second copy, taken at installation, serves
 * RevertSaveGame and the SavePerformed event. Loading can set savingStopped, which then blocks the
 * writes made through SaveGame.
 */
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

// A real save file is some kilobytes. A much larger one is taken for damage, and not read into memory.
constexpr size_t kLargestFile = size_t{4} << 20;

std::optional<PlayerData> installed;
// Set only by Init, so saving does not move the point that RevertSaveGame returns to.
PlayerData playerDataNotReversible;
Tween saveDelayedCall;
SaveManager::Notice notice = SaveManager::Notice::None;
// A damaged save stayed where it is, so nothing may be written over it.
bool savingStopped = false;

const SaveCipher& Cipher() {
  // Built on first use, so the key is derived once. If the constructor throws, the next call tries
  // again.
  static const SaveCipher cipher(Settings::savePassword, Settings::saveSalt);
  return cipher;
}

std::optional<std::string> Sealed(const PlayerData& record) {
  std::string bytes;
  if (!RunGuarded([&] { bytes = Cipher().Seal(CompressAndEncodeString(RecordToJson(record))); })) return {};
  return bytes;
}

void WriteInstalledRecord() {
  if (savingStopped) return;
  auto bytes = Sealed(SaveManager::playerData());
  if (!bytes) return;
  // The time is taken when the write is requested but stored only after it succeeds, so a failed
  // write leaves the earlier time in place.
  Files::WriteInBackground(
      SaveManager::GetSavePath(), std::move(*bytes),
      [time = WallClock::LocalNow().ToIso()](bool written) {
        if (!written) return;
        Preferences::SetString(kLocalSaveTimeKey, time);
        Preferences::Save();
        SaveManager::SavePerformed.Raise(playerDataNotReversible);
      },
      Files::Keep::Previous);
}

// Nothing, after a warning, when the file is damaged.
std::optional<PlayerData> ReadRecord(const std::string& path, const SaveCipher& cipher) {
  if (!Files::IsTaken(path)) return std::nullopt;
  try {
    const auto bytes = Files::Read(path, kLargestFile);
    // Thrown so that an unreadable file takes the same path as one that fails to decrypt, unpack
    // or parse.
    if (!bytes) throw std::runtime_error("it cannot be read, or it is too large");
    PlayerData record;
    MergeJson(DecodeAndUncompressString(cipher.Open(*bytes)), record);
    return record;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The save file {} is damaged: {}", path, error.what()));
    return std::nullopt;
  }
}

void SetDamagedSaveAside(const std::string& path) {
  if (!Files::IsTaken(path)) return;
  const auto keptAs = Files::SetAside(path);
  Log::Warning(keptAs ? "The damaged save file is kept as " + *keptAs
                      : "The damaged save file cannot be moved, so the game is not saved");
  // LoadGame can come here twice, for the save and for the one before it. Accumulating keeps a
  // first failure from being cleared by a later success.
  savingStopped |= !keptAs;
}

// Exceptions end here, so one malformed part does not keep the others from being merged. The part
// itself stays as it was, since MergeJson assigns only after a complete read.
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
  // If Core's start-up has not installed a record, value() throws.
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
  // The copy is taken after both corrections, so that reverting brings back a record with mended
  // values and full-sized lists.
  playerDataNotReversible = *record;
  installed = std::move(record);
}

std::optional<PlayerData> SaveManager::LoadGame() {
  const std::string path = GetSavePath();
  const std::string previous = Files::PreviousOf(path);
  // The previous save counts too: when only that one exists, loading goes on and restores from it.
  if (!Files::IsTaken(path) && !Files::IsTaken(previous)) return std::nullopt;
  const SaveCipher& cipher = Cipher();  // Faulty settings are not the file's fault.
  if (auto record = ReadRecord(path, cipher)) return record;

  SetDamagedSaveAside(path);
  std::optional<PlayerData> record = ReadRecord(previous, cipher);
  if (!record) SetDamagedSaveAside(previous);
  // NotSaving takes precedence even if the previous save was read, because the player's progress
  // will not be kept.
  notice = savingStopped ? Notice::NotSaving : record ? Notice::Restored : Notice::NewGame;
  // The player is not new, and keeps the preferences.
  return record ? std::move(record) : PlayerData{};
}

SaveManager::Notice SaveManager::TakeNotice() { return std::exchange(notice, Notice::None); }

void SaveManager::SaveGame(Write when) {
  if (!Core::alreadyInit || DialogueChannels::IsRunning()) return;
  // An immediate save replaces a pending one, and another Write::Soon restarts the wait: requests
  // at 0, 0.3 and 0.6 seconds lead to one write at about 1.1.
  saveDelayedCall.Kill();
  if (when == Write::Now) {
    WriteInstalledRecord();
  } else {
    saveDelayedCall = DelayedCall(kSaveDelay, WriteInstalledRecord).Unscaled().SetId("global");
  }
}

bool SaveManager::WriteSaveGameToDisk(const PlayerData& record) {
  const auto bytes = Sealed(record);
  // If sealing fails, this returns false before the file is touched.
  return bytes && Files::WriteAtomically(GetSavePath(), *bytes, Files::Keep::Previous);
}

bool SaveManager::DeleteSaveGame(std::string_view name) {
  Files::FinishWriting();  // No save that lands late notes its time for the new player.
  const std::string path = GetSavePath(name);
  // Both files have to go, or LoadGame would bring the deleted player back from the previous save.
  // If the first deletion fails, the second is not tried.
  if (!Files::Delete(path) || !Files::Delete(Files::PreviousOf(path))) {
    Log::Error("The save file cannot be deleted");
    return false;
  }
  savingStopped = false;  // Nothing is left to write over.
  Init(std::nullopt);
  return true;
}

// Changes only the record in memory; the file keeps its content until the next save.
void SaveManager::RevertSaveGame() { playerData() = playerDataNotReversible; }

bool SaveManager::PopulateSaveData(std::string_view privateJson, std::string_view publicJson,
                                   std::string_view socialJson) {
  // Each result gets its own statement, because a single && chain would skip the remaining parts
  // after a failure. Nothing is saved here, so that is left to the caller.
  const bool privateMerged = PopulatePart("Private", privateJson, privateData());
  const bool publicMerged = PopulatePart("Public", publicJson, publicData());
  const bool socialMerged = PopulatePart("Social", socialJson, playerData().socialData);
  return privateMerged && publicMerged && socialMerged;
}

// A type other than these three changes no balance but still requests a save.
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
  // A stored time that is missing or cannot be parsed counts as the epoch.
  return DateTime::ParseIso(Preferences::GetString(kLocalSaveTimeKey)).value_or(DateTime::Epoch());
}

}  // namespace tilenook
