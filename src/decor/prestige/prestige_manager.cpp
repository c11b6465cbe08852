/*
 * Keeps the rewards of each room and decides what can be claimed, while the balances and claimed
 * flags live in the private save data. InitReward fills the reward maps, so it has to run before
 * the tiers are asked for. Both kinds of claim check first, then set the flag, pay and save.
 */
#include "decor/prestige/prestige_manager.h"

#include "decor/decor_manager.h"
#include "decor/decor_progress.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/core/lists.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook {
namespace {

// Lengthens the list with default values when it is too short: index 4 in a list of 2 makes it 5
// long. The result can be assigned through, but must not be kept across a later growth.
template <typename List>
decltype(auto) GrownAt(List& list, int index) {
  if (index >= Count(list)) list.resize(index + 1);
  return list.at(index);
}

template <typename List>
const List& OfCurrentRoom(const std::map<int, List>& byRoom) {
  // One shared empty list, so that a room without an entry can still return a reference that stays
  // valid.
  static const List none;
  const auto found = byRoom.find(CurrentRoom());
  return found == byRoom.end() ? none : found->second;
}

// Recounts from what is owned, overwriting the saved balance. Rooms without decor rows keep
// theirs, and the loop stops at the shorter of the saved list and the available rooms.
void CountOwnedCategories() {
  std::vector<int>& balances = SaveManager::privateData().prestigePoint;
  for (int room = 0; room < std::min(Count(balances), SaveManager::AvailableRoomCount()); ++room) {
    if (DecorData::Instance().HasRows(room)) balances[room] = Utilities::GetDecorCategoryBought(room);
  }
}

}  // namespace

PrestigeManager& Prestige() { return *Core::Instance().prestigeManager; }

void PrestigeManager::InitReward() {
  rewardsAndRequirements.clear();
  for (const auto& row : PrestigeRewardData::Instance().Rows) {
    auto& tiers = rewardsAndRequirements[row->room];
    // Only the row that opens a room's tier list is looked at for this reward, so the check must
    // come before the push below.
    if (tiers.empty() && !row->rewardAllDecorVariant.empty())
      allDecorVariantRewards.try_emplace(row->room, row->rewardAllDecorVariant);
    tiers.push_back({row->no, row->prestige, row->reward});
    // Makes room for the tier's flag and leaves flags already set as they are. Tiers count from 1,
    // so tier 3 uses slot 2.
    GrownAt(GrownAt(SaveManager::privateData().prestigeRewardClaimed, row->room), row->no - 1);
  }
  CountOwnedCategories();
}

int PrestigeManager::GetMaxPoints(int roomIdx) { return DecorData::Instance().CategoryCount(roomIdx); }

bool PrestigeManager::CheckBoughtAllDecorVariant(int roomIdx) {
  const auto [bought, total] = Utilities::CountPricedVariants(roomIdx);
  return bought == total;
}

bool PrestigeManager::CanClaimReward() const {
  Log::Info("Current room " + std::to_string(CurrentRoom()));
  return std::ranges::any_of(Tiers(), [this](const auto& tier) { return CanClaim(tier); }) ||
         CanClaimAllDecor();
}

const std::vector<RoomRewardAndRequirement>& PrestigeManager::Tiers() const {
  return OfCurrentRoom(rewardsAndRequirements);
}

bool PrestigeManager::IsClaimed(const RoomRewardAndRequirement& tier) {
  const auto& rooms = SaveManager::privateData().prestigeRewardClaimed;
  const int room = CurrentRoom();
  // A room or tier that the save has no slot for counts as unclaimed. The range checks must come
  // first, as they guard the indexing.
  return InRange(rooms, room) && InRange(rooms[room], tier.no - 1) && rooms[room][tier.no - 1];
}

bool PrestigeManager::CanClaim(const RoomRewardAndRequirement& tier) const {
  // Points are compared and never spent, so a balance of 6 opens the tiers at 3 and at 6 alike.
  return tier.reqPoint <= Balance() && !IsClaimed(tier);
}

bool PrestigeManager::Claim(const RoomRewardAndRequirement& tier) const {
  if (!CanClaim(tier)) return false;
  // First, because paying saves.
  GrownAt(GrownAt(SaveManager::privateData().prestigeRewardClaimed, CurrentRoom()), tier.no - 1) = true;
  std::vector<RegularData> rewards;
  // Each text is read on its own, so one that cannot be read loses only its own reward.
  for (const std::string& text : tier.rewards)
    std::ranges::copy(RewardsOf({text}), std::back_inserter(rewards));
  Utilities::AddRegular(rewards, true);
  SaveManager::SaveGame();
  if (ClientRoomData::Instance().isSeasonalRoom) {
    WrapperClass::LogEvent("Claim Seasonal Prestige", {{"Tier", tier.no}});
  } else {
    WrapperClass::LogEvent("Claim Prestige Reward", {{"Room", CurrentRoom()}});
  }
  return true;
}

const std::vector<std::string>& PrestigeManager::AllDecorRewards() const {
  return OfCurrentRoom(allDecorVariantRewards);
}

bool PrestigeManager::CanClaimAllDecor() const {
  return !AllDecorRewards().empty() && CheckBoughtAllDecorVariant(CurrentRoom()) &&
         !Utilities::HasClaimedAllDecorsReward(CurrentRoom());
}

bool PrestigeManager::ClaimAllDecor() const {
  if (!CanClaimAllDecor()) return false;
  GrownAt(SaveManager::privateData().allDecorPrestigeClaimed, CurrentRoom()) = true;
  if (ClientRoomData::Instance().isSeasonalRoom) {
    WrapperClass::LogEvent("Claim Seasonal Alldecor Reward");
  } else {
    WrapperClass::LogEvent("Claim Alldecor Reward", {{"Room", CurrentRoom()}});
  }
  const std::vector<RegularData> rewards = RewardsOf(AllDecorRewards());
  // The claim stands and is saved even when the text pays nothing.
  if (!rewards.empty()) Utilities::AddRegular(rewards.front(), true);
  SaveManager::SaveGame();
  return true;
}

std::vector<RegularData> PrestigeManager::RewardsOf(const std::vector<std::string>& texts) {
  // The empty check goes first, because front needs an element.
  if (texts.empty() || texts.front().find("free_decor") != std::string::npos) return {};
  try {
    return Utilities::ParseRegular(texts);
  } catch (const std::exception& failure) {
    // The table can be downloaded, and the window cannot be closed until its rewards are claimed.
    Log::Warning(std::string("A prestige reward cannot be read: ") + failure.what());
    return {};
  }
}

}  // namespace tilenook
