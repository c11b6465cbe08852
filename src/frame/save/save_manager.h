#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "frame/save/player_data.h"

namespace tilenook {

enum class GlobalPanelType;

// The owner of the one player record and of its file. Change the record in place, then call SaveGame.
class SaveManager {
 public:
  enum class Write { Now, Soon };

  static constexpr std::string_view kSaveName = "playerData";

  // The record can be replaced as a whole: keep no reference to anything inside it beyond the current call.
  // Asking before one is installed starts the game with the saved record.
  static PlayerData& playerData();
  static PrivateData& privateData() { return playerData().privateData; }
  static PublicData& publicData() { return playerData().publicData; }

  // Installs a record. None makes a new player, who starts without any preferences.
  static void Init(std::optional<PlayerData> record);

  // What the player is told after LoadGame has met a damaged file.
  enum class Notice { None, NewGame, Restored, NotSaving };

  // The saved record; none when there is no file. A damaged file is set aside, and the save before it
  // stands in; with none, a new record does. A damaged file that cannot be moved stops all saving.
  static std::optional<PlayerData> LoadGame();
  // Once after LoadGame has met a damaged file.
  static Notice TakeNotice();

  // Dropped, not deferred, before start-up has ended and while a dialogue runs. Write::Soon waits half a
  // second, so that a burst of requests makes one write. Either way the record is sealed at once and written
  // in the background (see Files::WriteInBackground). A failed write is logged and leaves the old file.
  static void SaveGame(Write when = Write::Now);
  // Writes any record to the save file at once, whatever the state of the game.
  static bool WriteSaveGameToDisk(const PlayerData& record);

  // Deletes the file and installs a new player. False, with the record kept, when the file stays.
  static bool DeleteSaveGame(std::string_view name = kSaveName);
  // Goes back to the record as it was installed.
  static void RevertSaveGame();
  // Merges the saved form of each part into the record; an empty text is skipped. False when a part failed.
  static bool PopulateSaveData(std::string_view privateJson, std::string_view publicJson,
                               std::string_view socialJson);
  // Sets the money, gem or point balance outright, and saves.
  static void SetCurrencyValue(GlobalPanelType currencyType, int value);

  static std::string GetSavePath(std::string_view name = kSaveName);
  static bool DoesSaveGameExist(std::string_view name = kSaveName);
  // The local time of the last write, or 1970.
  static DateTime GetLocalSaveTime();

  // Mends values that are out of range.
  static void SetDefaultPlayerDataValue(PlayerData& record);
  // Grows the record's lists to the sizes of the tables and gives a new player's starting values. Call it
  // after a table has changed. True when it added anything.
  static bool ModifyLoadedVariables(PlayerData& record = playerData());
  // The number of rooms that the record must hold.
  static int AvailableRoomCount();

  // Raised after each write has landed, with the record as it was installed.
  static inline Event<const PlayerData&> SavePerformed;
};

}  // namespace tilenook
