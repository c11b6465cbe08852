/*
 * Works out purchases and progress per room from the save data and the decor and room tables. The
 * category loops take their length from decorCategoryUnlocked but their purchases from
 * decorItemBought, so GetBoughtDecorCount checks its own indices. The other purchase totals build
 * on it, apart from CountPricedVariants, which goes through the table rows instead.
 */
#include "decor/decor_progress.h"

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/bits.h"

namespace tilenook::Utilities {
namespace {

int CategoriesInRecord(int roomIdx) {
  const auto& rooms = SaveManager::privateData().decorCategoryUnlocked;
  return InRange(rooms, roomIdx) ? Count(rooms[roomIdx]) : 0;
}

}  // namespace

int GetBoughtDecorCount(int roomIdx, int categoryIdx) {
  const auto& bought = SaveManager::privateData().decorItemBought;
  if (!InRange(bought, roomIdx) || !InRange(bought[roomIdx], categoryIdx)) return 0;
  const bool hasDefault = DecorData::Instance().FindDefault(roomIdx, categoryIdx) != nullptr;
  // Three bits with a default among them give 2. The floor of 0 covers a default that the record
  // has not marked, where 0 - 1 would give -1.
  return std::max(0, BitCount(bought[roomIdx][categoryIdx]) - (hasDefault ? 1 : 0));
}

int GetDecorCategoryBought(int roomIdx) {
  int owned = 0;
  for (int category = 0; category < CategoriesInRecord(roomIdx); ++category) {
    if (GetBoughtDecorCount(roomIdx, category) > 0) ++owned;
  }
  return owned;
}

bool CheckDecorCategoryComplete(int roomIdx) {
  // Without this test a room outside the record would pass as complete, since both counts are 0.
  return InRange(SaveManager::privateData().decorCategoryUnlocked, roomIdx) &&
         GetDecorCategoryBought(roomIdx) == CategoriesInRecord(roomIdx);
}

int GetDecorVariantBought(int roomIdx) {
  int bought = 0;
  for (int category = 0; category < CategoriesInRecord(roomIdx); ++category) {
    bought += GetBoughtDecorCount(roomIdx, category);
  }
  return bought;
}

VariantCount CountPricedVariants(int roomIdx) {
  const auto& bought = SaveManager::privateData().decorItemBought;
  VariantCount count;
  for (const DecorRowRef& row : DecorData::Instance().Rows(roomIdx)) {
    if (row->price == 0) continue;
    ++count.total;
    // A row outside the record has already been counted in total, and adds nothing to bought.
    if (InRange(bought, roomIdx) && InRange(bought[roomIdx], row->categoryIdx) &&
        TestBinaryIntValue(bought[roomIdx][row->categoryIdx], row->variantIdx))
      ++count.bought;
  }
  return count;
}

bool CheckAllDecorsComplete(int roomIdx) {
  const DecorRows& rows = DecorData::Instance().Rows(roomIdx);
  const auto forSale =
      std::count_if(rows.begin(), rows.end(), [](const DecorRowRef& row) { return row->price != 0; });
  // The test for rows keeps a room that has none from passing with 0 == 0.
  return !rows.empty() && forSale == GetDecorVariantBought(roomIdx);
}

bool HasClaimedAllDecorsReward(int roomIdx) {
  const auto& claimed = SaveManager::privateData().allDecorPrestigeClaimed;
  return InRange(claimed, roomIdx) && claimed[roomIdx];
}

std::vector<int> GetUnlockedRoomID() {
  const auto& unlocked = SaveManager::publicData().roomUnlocked;
  std::vector<int> rooms;
  for (int room = 0; room < Count(unlocked); ++room) {
    if (unlocked[room]) rooms.push_back(room);
  }
  return rooms;
}

int GetCurrentSeasonalRoomIdx() {
  for (const ClientRoomRowRef& row : ClientRoomData::Instance().ExtensionRows) {
    // The type is tested first, so requirements are checked for seasonal rooms only.
    if (row->roomType == RoomType::SEASONAL && CheckRequirements(row->roomIdx, row->requirement))
      return row->roomIdx;
  }
  return -1;
}

std::vector<std::string> FreeDecorAssetCanDownload(int roomIdx) {
  std::vector<std::string> placedImages;
  for (const FreeDecorSaveData& item : SaveManager::privateData().freeDecorSaveDatas) {
    // An item "12_3" needs the picture "12_image": only the part before the first underscore
    // counts, so items that share it share the picture.
    if (item.freeDecorRoom == roomIdx && item.hasPlaced)
      placedImages.push_back(Split(item.uniqueId.value_or(""), "_").front() + "_image");
  }
  std::vector<std::string> missing;
  for (const auto& [name, downloaded] : SaveManager::playerData().freeDecorDownloadIdDict) {
    if (downloaded || name == "0-1_image") continue;
    // With just "12_image" placed, a missing "7_image" is left out, while a missing name without
    // "image" in it is listed.
    if (!ContainsText(name, "image") || Contains(placedImages, name)) missing.push_back(name);
  }
  return missing;
}

}  // namespace tilenook::Utilities
