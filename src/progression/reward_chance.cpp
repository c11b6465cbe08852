/*
 * Turns lists of weighted reward texts into rewards. For each list one option is drawn, a range in
 * it is settled to one amount, and the text is parsed.
 */
#include "progression/reward_chance.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "frame/rewards/regular_items.h"

namespace tilenook::RewardChance {
namespace {

constexpr int kWeightScale = 10;

// Takes a copy, so filling up the weights leaves the caller's list alone. There must be at least
// one option.
std::string DrawOption(PairList options) {
  while (options.chance.size() < options.rewardStr.size()) {
    Log::Warning("RewardChancePair has invalid chances, adding default value!");
    options.chance.push_back(1);
  }
  int draw = Random::Game().Range(
      0, kWeightScale * std::accumulate(options.chance.begin(), options.chance.end(), 0));
  size_t index = 0;
  while (kWeightScale * options.chance.at(index) < draw) draw -= kWeightScale * options.chance[index++];
  return options.rewardStr.at(index);
}

// "50-100 money" may become "73 money"; text without a hyphen passes unchanged.
std::string ResolveRange(const std::string& option) {
  if (!ContainsText(option, "-")) return option;
  const auto parts = Split(option, " ");
  return std::to_string(Utilities::GetAmountFromRange(parts[0])) + " " + parts.at(1);
}

}  // namespace

std::vector<RegularData> GenerateRewards(const std::vector<PairList>& rewardPair, ParseRegularFormat format) {
  std::vector<RegularData> rewards;
  rewards.reserve(rewardPair.size());
  for (const PairList& options : rewardPair) {
    // The rewards so far are handed to the parser, which is how random boosters can differ.
    rewards.push_back(Utilities::ParseRegular(ResolveRange(DrawOption(options)), format, rewards).at(0));
  }
  return rewards;
}

}  // namespace tilenook::RewardChance
