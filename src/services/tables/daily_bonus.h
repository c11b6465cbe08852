#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct DailyBonusRow : IDataTableRow {
  int no = 0;
  std::vector<std::string> item;
  std::vector<std::string> sprite;
  std::vector<int> itemPercentage;  // Each item's chance within the card.
  int percentage = 0;               // The card's chance.

 private:
  std::vector<Column> Columns() override;
};

// The eight cards of the daily bonus.
struct DailyBonus : DataTable<DailyBonus, DailyBonusRow> {
  DailyBonus();
};

}  // namespace tilenook
