#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/rewards/regular_data.h"
#include "ui/balances/global_panel_base.h"

namespace tilenook {

// One reward tier of a room.
struct RoomRewardAndRequirement {
  int no = 0;  // counted from 1
  int reqPoint = 0;
  std::vector<std::string> rewards;
};

// Each room's prestige, which is the number of its categories that the player owns, and the rewards that
// it earns. Whatever takes no room is about the current one.
class PrestigeManager : public GlobalPanelBase {
 public:
  PrestigeManager() : GlobalPanelBase(GlobalPanelType::Prestige) {}

  // Rebuilds the tiers from the table, and sets every balance to what the room owns.
  void InitReward();

  int Balance() const { return static_cast<int>(Total()); }
  static int GetMaxPoints(int roomIdx);
  static bool CheckBoughtAllDecorVariant(int roomIdx);
  bool CanClaimReward() const;

  const std::vector<RoomRewardAndRequirement>& Tiers() const;
  static bool IsClaimed(const RoomRewardAndRequirement& tier);
  bool CanClaim(const RoomRewardAndRequirement& tier) const;
  // False, with nothing changed, for a tier that is not reached or is claimed already.
  bool Claim(const RoomRewardAndRequirement& tier) const;

  // Empty when the room has no reward for buying everything. Only the first of them is shown and paid.
  const std::vector<std::string>& AllDecorRewards() const;
  bool CanClaimAllDecor() const;
  bool ClaimAllDecor() const;

  // What a reward text of the table pays: nothing for free decor, or for a text that cannot be read.
  static std::vector<RegularData> RewardsOf(const std::vector<std::string>& texts);

 private:
  std::map<int, std::vector<RoomRewardAndRequirement>> rewardsAndRequirements;
  std::map<int, std::vector<std::string>> allDecorVariantRewards;
};

// The game's one prestige manager.
PrestigeManager& Prestige();

}  // namespace tilenook
