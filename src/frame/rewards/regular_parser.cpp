// Reading the reward texts of regular_items.h.

#include <climits>
#include <map>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/rewards/regular_items.h"
#include "progression/reward_chance.h"
#include "services/tables/booster_data.h"
#include "services/text_helpers.h"

namespace tilenook {

std::string RegularData::AmountString() const {
  switch (type) {
    case RegularType::DailyReward:
      // The amount is in days here, while the cooldown text wants seconds: 7 days are passed as
      // 604800. The timed types below hold minutes and go in as they are.
      return CooldownManager::GetCooldownTextFromTimeLeft(TimeSpan::FromDays(amount).TotalSeconds());
    case RegularType::InfiniteLife:
    case RegularType::InfiniteDrill:
    case RegularType::InfiniteBomb:
    case RegularType::InfiniteBattery: return CooldownManager::GetDurationText(amount);
    default: return Utilities::AddCommas(amount);
  }
}

namespace Utilities {
namespace {

using Rewards = std::vector<RegularData>;

// Looked up by exact text, so keys must be lower case like the text that ParseRegular passes on.
// "exp" and "experience" share a type but keep different names, so Merge does not join them.
const std::map<std::string_view, RegularType> kNamedTypes = {
    {"no_ads", RegularType::NoAds},
    {"money", RegularType::Money},
    {"gem", RegularType::Gem},
    {"experience", RegularType::Experience},
    {"exp", RegularType::Experience},
    {"energy", RegularType::Energy},
    {"lives", RegularType::Lives},
    {"infinite_life", RegularType::InfiniteLife},
    {"infinite_drill", RegularType::InfiniteDrill},
    {"infinite_bomb", RegularType::InfiniteBomb},
    {"infinite_battery", RegularType::InfiniteBattery},
    {"event_bypass", RegularType::EventBypass},
};

int Amount(std::string_view text) {
  const auto amount = ParseInt(text);
  if (!amount) throw std::invalid_argument("A reward's amount is not a number: " + std::string(text));
  return *amount;
}

RegularData Make(RegularType type, int amount, std::string_view name) {
  // Filled by position: type, amount, name and texture must stay the first four fields of
  // RegularData in this order. The booster id and additionalData keep their defaults until a
  // caller sets them.
  return {type, amount, ToTitleCase(name), TitleCaseToSnakeCase(name)};
}

RegularData MakeNamed(RegularType type, int amount, std::string_view name) {
  RegularData reward = Make(type, amount, name);
  // Only the name follows the amount. The icon was already derived from the parsed word and stays
  // the same for one life or many.
  if (type == RegularType::Lives) reward.name = amount > 1 ? "Lives" : "Life";
  if (type == RegularType::EventBypass) reward.texture += "_icon";
  return reward;
}

RegularData MakeDaily(int days, std::string_view name) {
  // For "30 daily_reward '20 gem'" the piece between the quotes is "20 gem". Its second word gives
  // the reward its name and icon, and the whole piece is kept as additionalData. Without quotes,
  // at() throws.
  const std::string eachDay = Split(name, "'").at(1);
  RegularData reward = Make(RegularType::DailyReward, days, Split(eachDay, " ").at(1));
  reward.additionalData = eachDay;
  return reward;
}

RegularData MakeFreeDecor(const std::string& item) {
  // The amount stands after the colon and not in front, so this needs the whole item:
  // "free_decor:3" gives 3, and the 1 that SplitAmount found is dropped. The full text becomes the
  // name.
  RegularData reward = Make(RegularType::FreeDecor, Amount(Split(item, ":").at(1)), "furniture");
  reward.name = item;
  return reward;
}

Rewards AllBoosters(int amount) {
  Rewards boosters;
  for (const auto& row : BoosterData::Instance().Rows) {
    boosters.push_back(Make(RegularType::Amulet, amount, row.name));
    // Grant and GetRegularOwned find the booster by this id, not by its name.
    boosters.back().idx = row.idx;
  }
  return boosters;
}

RegularData RandomBooster(int amount, const Rewards& taken) {
  const Rewards all = AllBoosters(amount);
  Rewards fresh = all;
  for (const RegularData& reward : taken) {
    std::erase_if(fresh, [&](const RegularData& booster) { return booster.name == reward.name; });
  }
  // When every booster is taken the choice falls back to the full list, so a repeat is given
  // rather than nothing.
  return Random::Game().Pick(fresh.empty() ? all : fresh);
}

std::pair<int, std::string> SplitAmount(const std::string& item, ParseRegularFormat format) {
  // Only the first blank splits, so "30 daily_reward '20 gem'" gives 30 and the rest in one piece.
  // With "hammer+3" in the plus format the result is 3 and "hammer", and a missing plus throws. An
  // item without an amount counts as 1.
  if (const size_t blank = item.find(' ');
      format == ParseRegularFormat::NormalWithAmount && blank != item.npos) {
    return {Amount(item.substr(0, blank)), item.substr(blank + 1)};
  }
  if (format == ParseRegularFormat::NormalWithAmountPlus) {
    const auto parts = Split(item, "+");
    return {Amount(parts.at(1)), Trim(parts[0])};
  }
  return {1, item};
}

Rewards ParseItem(const std::string& item, ParseRegularFormat format, const Rewards& taken) {
  const auto [amount, name] = SplitAmount(item, format);
  // The order of these tests matters. A daily reward may quote any other reward, so it goes first,
  // and "free_decor" also contains "decor", so it must be caught before the test that returns no
  // reward for decor. Booster names are tried last.
  if (ContainsText(name, "daily_reward")) return {MakeDaily(amount, name)};
  if (kNamedTypes.contains(name)) return {MakeNamed(kNamedTypes.at(name), amount, name)};
  if (ContainsText(name, "free_decor")) return {MakeFreeDecor(item)};
  if (ContainsText(name, "decor")) return {};
  if (name == "booster") return {RandomBooster(amount, taken)};
  for (const RegularData& booster : AllBoosters(amount)) {
    if (EqualsIgnoringCase(booster.name, name)) return {booster};
  }
  throw std::invalid_argument("Reward Not Found!\nReward Text: " + item);
}

void Merge(Rewards& rewards, RegularData reward) {
  for (RegularData& earlier : rewards) {
    if (earlier.type != reward.type || earlier.name != reward.name) continue;
    // Added in 64 bits and clamped, so a huge total stops at the limits of int instead of
    // overflowing. The merged reward keeps the earlier one's place: "10 money|1 gem|5 money" gives
    // 15 money, then 1 gem.
    reward.amount =
        static_cast<int>(std::clamp<int64_t>(int64_t{reward.amount} + earlier.amount, INT_MIN, INT_MAX));
    earlier = std::move(reward);
    return;
  }
  rewards.push_back(std::move(reward));
}

}  // namespace

Rewards ParseRegular(std::string_view text, ParseRegularFormat format, const Rewards& uniqueRewards) {
  if (ContainsText(text, "|")) return ParseRegular(Split(text, "|"), format, uniqueRewards);
  // Commas are looked at only after "|" has been split, so each item of a longer list makes its
  // own choice. A quote marks a daily reward, whose inner text may hold commas and must stay
  // whole. The options all weigh 1.
  if (ContainsText(text, ",") && !ContainsText(text, "'")) {
    const auto options = Split(text, ",");
    return RewardChance::GenerateRewards({{options, std::vector<int>(options.size(), 1)}}, format);
  }
  return ParseItem(ToLower(text), format, uniqueRewards);
}

Rewards ParseRegular(const std::vector<std::string>& texts, ParseRegularFormat format,
                     const Rewards& uniqueRewards) {
  Rewards rewards;
  // Kept apart from the result because it also holds the caller's rewards, which are not returned.
  // It grows with each item, so two "1 booster" items in one text give different boosters while
  // there are enough.
  Rewards taken = uniqueRewards;
  for (const std::string& item : GetPureRegularItemList(texts)) {
    for (const RegularData& reward : ParseRegular(item, format, taken)) {
      Merge(rewards, reward);
      taken.push_back(reward);
    }
  }
  return rewards;
}

std::vector<std::string> GetPureRegularItemList(const std::vector<std::string>& texts) {
  // Joining first lets entries hold several rewards: {"5 money|1 gem", "3 saw"} becomes three
  // items. No item contains "|" afterwards, so the two ParseRegular overloads cannot call each
  // other endlessly.
  return texts.empty() ? texts : Split(Join(texts, "|"), "|");
}

int GetAmountFromRange(std::string_view range) {
  const auto ends = Split(range, "-");
  // "3-8" draws from Range(2, 8) and adds 1, which gives 3 to 8 as long as Range leaves out its
  // upper bound. The upper end is never raised itself, so it cannot overflow.
  return ends.size() == 1 ? Amount(range) : Random::Game().Range(Amount(ends[0]) - 1, Amount(ends[1])) + 1;
}

}  // namespace Utilities
}  // namespace tilenook
