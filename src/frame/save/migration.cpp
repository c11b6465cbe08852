// SaveManager's steps that bring a new or an older record up to date.

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/core/lists.h"
#include "engine/platform/wall_clock.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/analytics/outside_services.h"
#include "services/tables/booster_data.h"

namespace tilenook {
namespace {

constexpr int kInitialCoins = 55;
constexpr int kInitialLives = 5;
constexpr int kInitialPoints = 40;
constexpr int kFreeDecorInventory = 25;
constexpr int kSpendingKinds = 16;

// Lists only ever grow. True when this one did.
template <typename T>
bool Grow(std::vector<T>& list, int size, const T& filler = {}) {
  // A list that is already long enough is left alone, even when the tables have become shorter, so
  // saved progress is never cut off. Growing from 3 to 5 keeps the first three values and adds two
  // fillers.
  if (Count(list) >= size) return false;
  list.resize(size, filler);
  return true;
}

bool GrowRoomLists(PlayerData& record, int rooms) {
  PrivateData& data = record.privateData;
  bool grew = Grow(record.publicData.roomUnlocked, rooms);
  // Joined with |= and not with ||, which would skip the remaining lists once one had grown.
  grew |= Grow(data.prestigePoint, rooms);
  grew |= Grow(data.allDecorPrestigeClaimed, rooms);
  grew |= Grow(data.prestigeRewardClaimed, rooms);
  // New rooms start with -1 here, where the other lists take the default value.
  grew |= Grow(data.decorBoughtOrder, rooms, {-1});
  grew |= Grow(data.decorItemLevel, rooms);
  grew |= Grow(data.decorItemBought, rooms);
  grew |= Grow(data.decorItemUnlocked, rooms);
  grew |= Grow(data.decorCategoryUnlocked, rooms);
  return grew;
}

bool GrowPrestigeTiers(PrivateData& data, int rooms) {
  bool grew = false;
  for (const auto& row : PrestigeRewardData::Instance().Rows) {
    // Rows for rooms beyond the available ones have no list to index.
    if (row->room < 0 || row->room >= rooms) continue;
    std::vector<bool>& claimed = data.prestigeRewardClaimed[row->room];
    // Adds at most one unclaimed flag for each row. With tiers 1, 2 and 3 in order, an empty list
    // grows to 1, 2 and then 3, and at the next load nothing is added.
    if (Count(claimed) < row->no) grew |= Grow(claimed, Count(claimed) + 1);
  }
  return grew;
}

// A category with a variant 0 starts out owning and showing it.
bool GrowCategories(PrivateData& data, int room) {
  const DecorData& table = DecorData::Instance();
  bool grew = false;
  for (int category = 0; category < table.CategoryCount(room); ++category) {
    const bool hasDefault = table.FindDefault(room, category) != nullptr;
    // Grown one category at a time because the filler depends on the category. Only new entries
    // receive it: 1 bought, 1 unlocked and level 0 with a default variant, otherwise 0, 0 and -1.
    // What the player already has stays as it is.
    grew |= Grow(data.decorItemBought[room], category + 1, hasDefault ? 1 : 0);
    grew |= Grow(data.decorItemUnlocked[room], category + 1, hasDefault ? 1 : 0);
    grew |= Grow(data.decorItemLevel[room], category + 1, hasDefault ? 0 : -1);
    grew |= Grow(data.decorCategoryUnlocked[room], category + 1);
  }
  return grew;
}

// The story's opening counts on these balances, so they return at every start until it has been shown.
void ResetBalancesBeforeFirstDialogue(PrivateData& data) {
  if (!data.dialogueShowed.empty() && data.dialogueShowed.front()) return;
  data.totalCoins = kInitialCoins;
  data.totalGems = 0;
  data.lives = kInitialLives;
}

bool GrantInitialPoints(PrivateData& data) {
  // Sets the flag and reads its former value in one step, so the points are given once per record.
  // They replace the total and are not added to it.
  if (std::exchange(data.hasReceivedDefaultValuePoints, true)) return false;
  data.totalPoints = kInitialPoints;
  return true;
}

bool SetFirstDayPlayed(PlayerData& record) {
  if (record.publicData.firstDayPlayed > DateTime::Epoch()) return false;
  // A date later than the epoch counts as set. A record that has it only in the private part is
  // copied from there. With neither, the player is new: the date becomes now and the analytics
  // flag is raised.
  if (record.privateData.firstDayPlayed > DateTime::Epoch()) {
    record.publicData.firstDayPlayed = record.privateData.firstDayPlayed;
  } else {
    record.publicData.firstDayPlayed = WallClock::UtcNow();
    record.privateData.shouldReportCustomAnalytics = true;
  }
  return true;
}

}  // namespace

// What a missing member becomes is said by the record's own initialisers.
void SaveManager::SetDefaultPlayerDataValue(PlayerData& record) {
  PrivateData& data = record.privateData;
  PublicData& shown = record.publicData;
  // Negative counters become 0 and others keep their value: -1 turns into 0, 5 stays 5. The list
  // holds pointers so that the record itself is changed.
  for (int* counter :
       {&shown.currentRoom, &data.totalLoginDays, &data.lastDayLoginBonusClaimed,
        &data.lastIndexLoginBonusClaimed, &data.questStatus, &data.zuvaruVuvodaStep,
        &data.daruvezIdadideroStep, &data.movesCollectorCurrentMovesCount, &data.levelofthedayTierRewards}) {
    *counter = std::max(*counter, 0);
  }
  record.addedTime = std::max<int64_t>(record.addedTime, 0);
  if (data.totalAvailableFreeDecorInventory <= 0) data.totalAvailableFreeDecorInventory = kFreeDecorInventory;
  // The private league must be filled before the public one copies it, or an empty name would be
  // carried over.
  if (data.currentLeague.empty()) data.currentLeague = "Wooden";
  if (shown.currentLeague.empty()) shown.currentLeague = data.currentLeague;
  if (!shown.tournamentWinningCounts) shown.tournamentWinningCounts = data.tournamentWinningCounts;
}

// Returns true when the record was given something it did not have when loaded. The room lists
// must grow first, since the tiers and categories index them by room.
bool SaveManager::ModifyLoadedVariables(PlayerData& record) {
  PrivateData& data = record.privateData;
  bool changed = Grow(data.limitAdsBonusCounter, kAdsTargetCount);
  changed |= Grow(data.currentNormalLvlSpending, kSpendingKinds);
  changed |= Grow(data.currentAmulet, Count(BoosterData::Instance().Rows));
  changed |= Grow(data.dialogueShowed, Count(DialogueEventData::Instance().AllRows()));

  const int rooms = AvailableRoomCount();
  changed |= GrowRoomLists(record, rooms);
  changed |= GrowPrestigeTiers(data, rooms);
  for (int room = 0; room < rooms; ++room) changed |= GrowCategories(data, room);

  // Not counted as a change, because it is simply repeated at each load until the first dialogue
  // has been shown. It comes after dialogueShowed has grown.
  ResetBalancesBeforeFirstDialogue(data);
  changed |= GrantInitialPoints(data);
  changed |= SetFirstDayPlayed(record);
  return changed;
}

int SaveManager::AvailableRoomCount() {
  // Only rooms at the end of the table are dropped for having no decor. Of six rooms, four remain
  // if the last two have none, but a gap in the middle still counts, so indexes stay valid.
  int rooms = Count(ClientRoomData::Instance().AllRows());
  while (rooms > 0 && !DecorData::Instance().HasRows(rooms - 1)) --rooms;
  return rooms;
}

}  // namespace tilenook
