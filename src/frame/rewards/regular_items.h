#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "frame/rewards/regular_data.h"

// Rewards written as text: "50 money", "3 hammer|120 infinite_life" (all of them), "50-100 money,3 saw" (one
// of them, at random), "1 booster" (any booster), "30 daily_reward '20 gem'".
namespace tilenook::Utilities {

// Rewards of the same type and name are merged. A random booster is never one of `uniqueRewards`, while there
// is another. Throws for an unknown name or a bad amount.
std::vector<RegularData> ParseRegular(std::string_view text,
                                      ParseRegularFormat format = ParseRegularFormat::NormalWithAmount,
                                      const std::vector<RegularData>& uniqueRewards = {});
std::vector<RegularData> ParseRegular(const std::vector<std::string>& texts,
                                      ParseRegularFormat format = ParseRegularFormat::NormalWithAmount,
                                      const std::vector<RegularData>& uniqueRewards = {});

// Every text split at "|".
std::vector<std::string> GetPureRegularItemList(const std::vector<std::string>& texts);
// "5", or a random number from "3-8", both included.
int GetAmountFromRange(std::string_view range);

// Grants the rewards; with `useAnim` they float up from the world position. The end dates of timed power-ups
// and of no-ads are written by the caller's next save.
void AddRegular(const std::vector<RegularData>& rewards, bool useAnim = false, Vec2 position = {});
void AddRegular(const RegularData& reward, bool useAnim = false);
// Takes back money, gems, or one booster of the kind.
void SubtractRegular(const std::vector<RegularData>& items);

// How much of that kind the player has, or -1 for a kind that is not counted.
double GetRegularOwned(const RegularData& data);

}  // namespace tilenook::Utilities
