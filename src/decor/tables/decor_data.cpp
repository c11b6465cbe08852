/*
 * Loads, checks and looks up the decor rows of each room. Init reads the shipped rooms and then
 * asks the client room table which downloaded rooms to read, so that table must be filled first.
 * Both ways end in ReadRoom, which parses and checks a whole table before storing it. The lookups
 * rely on the order checked there and scan a room's rows from the front.
 */
#include "decor/tables/decor_data.h"

#include "decor/tables/client_room_data.h"
#include "services/packages/table_reading.h"

namespace tilenook {
namespace {

constexpr int kHighestCategory = 255;
constexpr int kMostUnlockStars = 1000;
constexpr float kHighestPrice = 1e8f;

void ReadRow(const Json& json, DecorDataRow& row) {
  ReadMember(json, "CategoryIdx", row.categoryIdx);
  ReadMember(json, "VariantIdx", row.variantIdx);
  ReadMember(json, "Category", row.category);
  ReadMember(json, "Class", row.className);
  ReadMember(json, "UnlockStar", row.unlockStar);
  ReadMember(json, "Price", row.price);
  ReadMember(json, "Requirements", row.requirements);
  ReadMember(json, "RoomIdx", row.roomIdx);
  ReadMember(json, "Position", row.position);
  ReadMember(json, "DifferentSprite", row.differentSprite);
  ReadMember(json, "SortingOrder", row.sortingOrder);
  ReadMember(json, "IconPosition", row.iconPosition);
  ReadMember(json, "LinePosition", row.linePosition);
  ReadMember(json, "IconDirection", row.iconDirection);
  ReadMember(json, "ShadowPosition", row.shadowPosition);
  ReadMember(json, "ShopPanelPosition", row.shopPanelPosition);
  ReadMember(json, "ScaleAnimation", row.scaleAnimation);

  // A single bad value throws, which rejects the whole table and not just this row.
  RequireRange("CategoryIdx", row.categoryIdx, 0, kHighestCategory);
  RequireRange("VariantIdx", row.variantIdx, 0, DecorData::kHighestVariant);
  RequireRange("UnlockStar", row.unlockStar, 0, kMostUnlockStars);
  if (row.price < 0 || row.price > kHighestPrice) throw std::out_of_range("Price is negative or too high");
}

// Categories may repeat or rise by one, and rise only after a variant other than 0 was seen. For
// rows 0/0, 0/1, 1/0, 1/1 (category/variant) the allowed ranges are 0 to 0, 0 to 0, 0 to 1 and 1
// to 1, so it passes. Without 0/1, the row 1/0 would throw. An empty table fails at the end.
void CheckRoom(int room, const DecorRows& rows) {
  RequireRange("The room", room, 0, kHighestRoom);
  int category = 0;
  bool hasVariantToBuy = false;
  for (const DecorRowRef& row : rows) {
    RequireRange("RoomIdx", row->roomIdx, room, room);
    RequireRange("CategoryIdx", row->categoryIdx, category, hasVariantToBuy ? category + 1 : category);
    // Entering a new category resets the flag unless its first row can itself be bought.
    hasVariantToBuy = row->variantIdx != 0 || (hasVariantToBuy && row->categoryIdx == category);
    category = row->categoryIdx;
  }
  if (!hasVariantToBuy) throw std::runtime_error("The last category has no variant to buy");
}

std::string TableName(int room) { return "decor_data_" + std::to_string(room); }

}  // namespace

DecorData& DecorData::Instance() {
  static DecorData table;
  return table;
}

void DecorData::Init(Action onComplete) {
  for (int room = 0; room < ClientRoomData::kDefaultDecorRoomCount; ++room) {
    ReadShippedTable("DecorScene/data/" + TableName(room),
                     [&](std::string_view text) { ReadRoom(room, text); });
  }
  // The shipped rooms are not part of this count; completion waits for the downloaded ones, and
  // comes at once if there are none.
  ClientRoomData::Instance().ForEachExtensionRoom(
      [this](int room, Action onLoaded) { LoadStoredRoom(room, std::move(onLoaded)); },
      std::move(onComplete));
}

void DecorData::LoadStoredRoom(int room, Action onComplete) {
  ReadStoredTable(
      StoredPackage("decor_data", room), TableName(room),
      [this, room](std::string_view text) { ReadRoom(room, text); }, std::move(onComplete));
}

void DecorData::ReadRoom(int room, std::string_view text) {
  DecorRows rows = ParseRows<const DecorDataRow>(text, ReadRow);
  CheckRoom(room, rows);
  // Reached only if parsing and checking did not throw, so a bad table leaves the room's former
  // rows in place.
  Data[room] = std::move(rows);
}

const DecorRows& DecorData::Rows(int room) const {
  // A static empty list lets an unknown room return a reference that stays valid. For a known room
  // the reference points into the map, so reading that room again changes what it shows.
  static const DecorRows kNone;
  const auto found = Data.find(room);
  return found == Data.end() ? kNone : found->second;
}

int DecorData::CategoryCount(int room) const {
  // CheckRoom lets categories only stay or rise from 0, so the last row has the highest: a last
  // category of 6 means 7 categories.
  return HasRows(room) ? Rows(room).back()->categoryIdx + 1 : 0;
}

DecorRowRef DecorData::FindVariant(int room, int category, int variant) const {
  for (const DecorRowRef& row : Rows(room)) {
    if (row->categoryIdx == category && row->variantIdx == variant) return row;
  }
  return nullptr;
}

DecorRowRef DecorData::FindUnlockRow(int room, int category) const {
  // First means table order, not the lowest index: if variant 3 stands before variant 1, variant 3
  // is returned.
  for (const DecorRowRef& row : Rows(room)) {
    if (row->categoryIdx == category && row->variantIdx != 0) return row;
  }
  return nullptr;
}

}  // namespace tilenook
