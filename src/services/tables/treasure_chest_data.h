#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct TreasureChestDataRow : IDataTableRow {
  std::string id;
  float price = 0;
  int target = 0;
  std::string description;
  std::string ribbonText;
  std::vector<std::string> requirement;

 private:
  std::vector<Column> Columns() override;
};

// The treasure-chest offers. No feature reads it.
struct TreasureChestData : DataTable<TreasureChestData, TreasureChestDataRow> {
  TreasureChestData();
};

}  // namespace tilenook
