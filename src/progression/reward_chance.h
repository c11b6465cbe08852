#pragma once

#include <string>
#include <vector>

#include "frame/rewards/regular_data.h"

// Weighted choice among reward texts.
namespace tilenook::RewardChance {

struct PairList {
  std::vector<std::string> rewardStr;  // The options; an amount may be a range, as in "50-100 money".
  std::vector<int> chance;             // Their weights; a missing one counts as 1.
};

// One reward from each list. Random boosters differ within a roll.
std::vector<RegularData> GenerateRewards(const std::vector<PairList>& rewardPair,
                                         ParseRegularFormat format = ParseRegularFormat::NormalWithAmount);

}  // namespace tilenook::RewardChance
