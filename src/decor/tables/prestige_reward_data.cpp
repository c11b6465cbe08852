/*
 * Turns the prestige reward table's JSON into checked rows and keeps them in one shared table.
 * Init reads the shipped text before the stored package, both through ReadRows, so the later text
 * wins.
 */
#include "decor/tables/prestige_reward_data.h"

#include <climits>

#include "services/packages/table_reading.h"

namespace tilenook {
namespace {

constexpr int kMostTiers = 255;

void ReadRow(const Json& json, PrestigeRewardDataRow& row) {
  ReadMember(json, "No", row.no);
  ReadMember(json, "Room", row.room);
  ReadMember(json, "Prestige", row.prestige);
  ReadMember(json, "RewardV2", row.reward);
  ReadMember(json, "RewardAllDecorVariant", row.rewardAllDecorVariant);

  // Tiers start at 1, so a row still holding the default 0 is out of range.
  RequireRange("No", row.no, 1, kMostTiers);
  RequireRange("Room", row.room, 0, kHighestRoom);
  RequireRange("Prestige", row.prestige, 0, INT_MAX);
}

}  // namespace

PrestigeRewardData& PrestigeRewardData::Instance() {
  static PrestigeRewardData table;
  return table;
}

void PrestigeRewardData::Init(Action onComplete) {
  const TableReader read = [this](std::string_view text) { ReadRows(text); };
  ReadShippedTable("DecorScene/data/prestige_reward_data", read);
  ReadStoredTable(StoredPackage("prestige_reward_data"), "prestige_reward_data", read, std::move(onComplete));
}

void PrestigeRewardData::ReadRows(std::string_view text) {
  // The assignment waits for the whole parse, so a throw from ReadRow leaves Rows untouched.
  Rows = ParseRows<const PrestigeRewardDataRow>(text, ReadRow);
}

}  // namespace tilenook
