/*
 * Holds the table of client rooms in two lists, the shipped rows and the downloaded ones, and
 * looks rooms up across both. Init fills the lists, and Merge later updates the downloaded list
 * alone. Since the shipped rows come first in the joined list, they win a search by room number.
 * ForEachExtensionRoom lets other loaders work through the downloaded rooms and reports once when
 * all are done.
 */
#include "decor/tables/client_room_data.h"

#include <algorithm>

#include "services/packages/table_reading.h"

namespace tilenook {
namespace {

void ReadRow(const Json& json, ClientRoomDataRow& row) {
  ReadMember(json, "ClientSprite", row.clientSprite);
  ReadMember(json, "ClientName", row.clientName);
  ReadMember(json, "RoomIdx", row.roomIdx);
  ReadMember(json, "Room", row.room);
  ReadMember(json, "Desc", row.desc);
  ReadMember(json, "Requirement", row.requirement);
  ReadMember(json, "RequirementRoom", row.requirementRoom);
  ReadMember(json, "RequirementVersion", row.requirementVersion);
  ReadMember(json, "RequirementVersionIOS", row.requirementVersionIOS);
  ReadMember(json, "RequirementVersionHuawei", row.requirementVersionHuawei);
  ReadMember(json, "RoomType", row.roomType);

  // The lower bound is -1, not 0, because the coming-soon card uses that number.
  RequireRange("RoomIdx", row.roomIdx, -1, kHighestRoom);
  RequireRange("RequirementRoom", row.requirementRoom, -1, kHighestRoom);
}

auto FindRoom(auto& rows, int roomIdx) {
  return std::find_if(rows.begin(), rows.end(),
                      [roomIdx](const auto& row) { return row->roomIdx == roomIdx; });
}

}  // namespace

// Never destroyed: at exit its textures would outlive the graphics context.
ClientRoomData& ClientRoomData::Instance() {
  static auto* table = new ClientRoomData;
  return *table;
}

ClientRoomRows ClientRoomData::Parse(std::string_view text) {
  return ParseRows<const ClientRoomDataRow>(text, ReadRow);
}

void ClientRoomData::Init(Action onComplete) {
  ReadShippedTable("DecorScene/data/client_data", [this](std::string_view text) { Rows = Parse(text); });
  ReadStoredTable(
      StoredPackage("client_data"), "client_data",
      [this](std::string_view text) { ExtensionRows = Parse(text); }, std::move(onComplete));
}

void ClientRoomData::Merge(const ClientRoomRows& rows) {
  for (const ClientRoomRowRef& row : rows) {
    // The search covers rows added earlier in this same call, so if two incoming rows name one
    // room, the later one stays. Shipped rows are not searched or changed.
    const auto present = FindRoom(ExtensionRows, row->roomIdx);
    if (present == ExtensionRows.end()) {
      ExtensionRows.push_back(row);
    } else {
      *present = row;
    }
  }
}

ClientRoomRowRef ClientRoomData::Find(int roomIdx) const {
  // The joined list is kept in a local so that the iterators stay valid; the returned reference
  // shares ownership and outlives it.
  const ClientRoomRows rows = AllRows();
  const auto found = FindRoom(rows, roomIdx);
  return found == rows.end() ? nullptr : *found;
}

bool ClientRoomData::CheckSeasonalRoom(int roomIdx) {
  const ClientRoomRowRef row = Find(roomIdx);
  // For an unknown room the flag keeps its former value, yet the result is false.
  if (row) isSeasonalRoom = row->roomType == RoomType::SEASONAL;
  return row && isSeasonalRoom;
}

SpriteRef ClientRoomData::FindClientSprite(std::string_view name) const {
  const auto found = ClientSprites.find(name);
  return found == ClientSprites.end() ? nullptr : found->second;
}

void ClientRoomData::ForEachExtensionRoom(const std::function<void(int, Action)>& load,
                                          Action onComplete) const {
  // The one extra count is given up after the loop, which also covers an empty table.
  const auto pending = std::make_shared<size_t>(ExtensionRows.size() + 1);
  // With two rooms the count starts at 3: two loads and the final call below bring it to 0. A load
  // must call back exactly once, or completion comes early or not at all.
  const Action countOne = [pending, onComplete = std::move(onComplete)] {
    if (--*pending == 0) Invoke(onComplete);
  };
  // Walks a copy, because a load may finish at once and its callback may change the list.
  for (const ClientRoomRowRef& row : ClientRoomRows(ExtensionRows)) load(row->roomIdx, countOne);
  countOne();
}

}  // namespace tilenook
