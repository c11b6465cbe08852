#pragma once

#include "progression/amulet_id.h"
#include "services/tables/data_table.h"

namespace tilenook {

struct BoosterDataRow : IDataTableRow {
  AmuletID Id() const { return static_cast<AmuletID>(idx); }
  bool IsHeadStart() const { return type == "HeadStartBooster"; }
  // The levels to be won first: 7 for "game_level:>= 7".
  int UnlockAtLevel() const;

  int idx = 0;
  std::string name;
  std::string sprite;
  std::string type;  // "Amulet" is used during a level, "HeadStartBooster" placed before it.
  bool hasCooldown = false;
  std::string description;
  std::string usageInfo;
  int price = 0;
  int amount = 0;  // How many the price buys.
  std::string priceType;
  std::vector<std::string> shopRequirement;
  std::vector<std::string> requirements;

 private:
  std::vector<Column> Columns() override;
};

// The seven boosters, in the order of AmuletID. A row is named like its booster: "Double_Drill".
struct BoosterData : DataTable<BoosterData, BoosterDataRow> {
  BoosterData();
};

}  // namespace tilenook
