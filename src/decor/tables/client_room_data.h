#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/render/sprite.h"
#include "services/packages/row_list.h"

namespace tilenook {

namespace RoomType {
inline constexpr std::string_view REGULAR = "Regular";
inline constexpr std::string_view SEASONAL = "Seasonal";
inline constexpr std::string_view FREE_DECOR = "FreeDecor";
inline constexpr std::string_view VOTING = "Voting";
}  // namespace RoomType

// One client's room. Its download is kept apart, in RoomDownload, and so outlasts the row.
struct ClientRoomDataRow {
  std::string clientSprite;
  std::string clientName;  // a phrase key, and its own fallback
  int roomIdx = 0;         // -1 is the coming-soon card
  std::string room;        // such as "LIVING_ROOM"
  std::string desc;
  std::vector<std::string> requirement;
  int requirementRoom = 0;  // the room for which `requirement` is evaluated
  std::string requirementVersion;
  std::string requirementVersionIOS;
  std::string requirementVersionHuawei;
  std::string roomType;
};

using ClientRoomRowRef = std::shared_ptr<const ClientRoomDataRow>;
using ClientRoomRows = RowList<const ClientRoomDataRow>;

// The rooms in the order they are played: the shipped ones, then those from data packages.
class ClientRoomData {
 public:
  static constexpr int kDefaultDecorRoomCount = 3;
  // Whether a room ships with the game, rather than in packages.
  static bool IsShipped(int room) { return room < kDefaultDecorRoomCount; }

  static ClientRoomData& Instance();
  // Throws for a text that is not a sound table.
  static ClientRoomRows Parse(std::string_view text);

  // Reads the shipped rows, and the downloaded ones if their package is cached.
  void Init(Action onComplete);
  // Each row replaces the downloaded row of its room, or else is appended.
  void Merge(const ClientRoomRows& rows);

  ClientRoomRows AllRows() const { return Joined(Rows, ExtensionRows); }
  // The first row of that room, or null.
  ClientRoomRowRef Find(int roomIdx) const;
  // Sets `isSeasonalRoom` too, unless no row has that room.
  bool CheckSeasonalRoom(int roomIdx);

  // Fills ClientSprites from the package of every downloaded room, or of one. Completes also on failure.
  void LoadExtensionAsset(Action onComplete);
  void LoadExtensionAsset(int roomIdx, Action onComplete);
  // Null when no loaded package holds it.
  SpriteRef FindClientSprite(std::string_view name) const;

  // Starts a load for each downloaded room, side by side, and completes when all of them have.
  void ForEachExtensionRoom(const std::function<void(int roomIdx, Action onLoaded)>& load,
                            Action onComplete) const;

  ClientRoomRows Rows;
  ClientRoomRows ExtensionRows;
  std::map<std::string, SpriteRef, std::less<>> ClientSprites;
  bool isSeasonalRoom = false;
};

}  // namespace tilenook
