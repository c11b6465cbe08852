/*
 * Answers what is unlocked, owned, priced and in use in the rooms, and records purchases and
 * choices in the save data. The decor table supplies requirements, prices and defaults; the saved
 * record holds a set of variant bits for each room and category. Queries check their indices
 * before they read the record, while purchases and choices go through at(), which throws for a
 * room or category outside it. The unlock queries also write, as they store what they find.
 */
#include "decor/decor_manager.h"

#include <fmt/format.h>

#include <array>

#include "decor/decor_progress.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "engine/core/lists.h"
#include "frame/core.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "frame/utilities/bits.h"

namespace tilenook {
namespace {

// List prices from this amount up are multiplied by their room's factor.
constexpr int kDiscountFrom = 100;
// Indexed by roomIdx; rooms from 8 up have no entry and keep the list price.
constexpr std::array kRoomPriceFactors = {0.5f, 0.5f, 0.35f, 0.2f, 0.2f, 0.25f, 0.3f, 0.75f};

bool Holds(const auto& rooms, int room, int category) {
  return InRange(rooms, room) && InRange(rooms[room], category);
}

bool HasBit(const std::vector<std::vector<int>>& rooms, int room, int category, int variant) {
  return Holds(rooms, room, category) && variant <= DecorData::kHighestVariant &&
         Utilities::TestBinaryIntValue(rooms[room][category], variant);
}

void SetBit(std::vector<std::vector<int>>& rooms, int room, int category, int variant) {
  int& bits = rooms.at(room).at(category);
  bits = Utilities::SetBinaryIntValue(bits, variant);
}

}  // namespace

DecorManager& Decor() { return *Core::Instance().decorManager; }

int CurrentRoom() { return SaveManager::publicData().currentRoom; }

bool DecorManager::IsDecorHasDefault(int roomIdx, int category) const {
  return DecorData::Instance().FindDefault(roomIdx, category) != nullptr;
}

bool DecorManager::IsOwned(int roomIdx, int category, int variant) const {
  return HasBit(SaveManager::privateData().decorItemBought, roomIdx, category, variant);
}

bool DecorManager::IsCategoryUnlocked(int roomIdx, int category) {
  // Answers without touching the record, so nothing stays unlocked through this setting alone.
  if (Settings::unlockAllFeatures) return true;
  auto& unlocked = SaveManager::privateData().decorCategoryUnlocked;
  if (!Holds(unlocked, roomIdx, category)) return false;
  const DecorRowRef row = DecorData::Instance().FindUnlockRow(roomIdx, category);
  // Only true is written, so a requirement that fails later does not lock the category again.
  if (row && Utilities::CheckRequirements(roomIdx, row->requirements)) unlocked[roomIdx][category] = true;
  return unlocked[roomIdx][category];
}

bool DecorManager::IsUnlocked(int roomIdx, int category, int variant) {
  if (Settings::unlockAllFeatures) return true;
  // The stored bit comes first, which spares the table lookup and keeps an earlier unlock when the
  // requirements no longer pass.
  if (HasBit(SaveManager::privateData().decorItemUnlocked, roomIdx, category, variant)) return true;
  const DecorRowRef row = DecorData::Instance().FindVariant(roomIdx, category, variant);
  if (!row || !Utilities::CheckRequirements(roomIdx, row->requirements)) return false;
  if (Core::isDebugBuild)
    Log::Info(fmt::format("Decor Item Unlocked! category, variant: {}, {}", category, variant));
  UnlockDecor(roomIdx, category, variant);
  return true;
}

void DecorManager::UnlockDecor(int roomIdx, int category, int variant) {
  SetBit(SaveManager::privateData().decorItemUnlocked, roomIdx, category, variant);
}

int DecorManager::GetBoughtDecorCount(int room, int category) const {
  return Utilities::GetBoughtDecorCount(room, category);
}

int DecorManager::GetCategoryDecorBoughtCount(int room) const {
  return Utilities::GetDecorCategoryBought(room);
}

int DecorManager::GetTotalCategoryInRoom(int room) const { return DecorData::Instance().CategoryCount(room); }

bool DecorManager::IsAllDecorCategoryBought(int room) const {
  const int total = GetTotalCategoryInRoom(room);
  // Without the first test a room with no categories in the table would count as complete, by 0 >=
  // 0.
  return total > 0 && GetCategoryDecorBoughtCount(room) >= total;
}

int DecorManager::GetRoomCompleteCount(std::string_view roomType) const {
  const auto& unlocked = SaveManager::publicData().roomUnlocked;
  int complete = 0;
  for (const ClientRoomRowRef& row : ClientRoomData::Instance().AllRows()) {
    if (row->roomType != roomType) continue;
    // A locked room ends the count, but an unlocked, unfinished one does not: complete,
    // unfinished, complete, locked gives 2.
    if (!InRange(unlocked, row->roomIdx) || !unlocked[row->roomIdx]) break;
    if (IsAllDecorCategoryBought(row->roomIdx)) ++complete;
  }
  return complete;
}

int DecorManager::GetDecorPrice(const DecorDataRow& row) const {
  const auto listed = static_cast<int>(row.price);
  // In room 0 a listed 99 stays 99, while 100 becomes 50. The cast drops fractions, so 101 also
  // costs 50.
  if (listed < kDiscountFrom || !InRange(kRoomPriceFactors, row.roomIdx)) return listed;
  return static_cast<int>(row.price * kRoomPriceFactors[row.roomIdx]);
}

void DecorManager::Build(int category, int variant) {
  // Records ownership only: nothing is paid here, and the variant is put up by Use.
  SetBit(SaveManager::privateData().decorItemBought, CurrentRoom(), category, variant);
  SaveManager::SaveGame();
}

void DecorManager::Use(int category, int variant) {
  SaveManager::privateData().decorItemLevel.at(CurrentRoom()).at(category) = variant;
  SaveManager::SaveGame();
}

// The recorded categories come first, and placeholders of -1 after them.
void DecorManager::RecordFirstPurchase(int category) {
  std::vector<int>& order = SaveManager::privateData().decorBoughtOrder.at(CurrentRoom());
  const auto recorded = std::count_if(order.begin(), order.end(), [](int entry) { return entry >= 0; });
  if (recorded < Count(order)) {
    // With {4, 2, -1, -1}, recorded is 2, which is also the index of the first placeholder.
    order[recorded] = category;
  } else {
    order.push_back(category);
  }
  SaveManager::SaveGame();
}

int DecorManager::GetVariantInUse(int category) const {
  const auto& inUse = SaveManager::privateData().decorItemLevel;
  return Holds(inUse, CurrentRoom(), category) ? inUse[CurrentRoom()][category] : kNoVariant;
}

}  // namespace tilenook
