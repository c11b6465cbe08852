#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct BoosterShopDataRow : IDataTableRow {
  std::string id;
  int pair = 0;  // A small and a large pack share a number.
  int type = 0;  // 0 for boosters, 1 for seasonal currency.
  float basePrice = 0;
  std::vector<std::string> items;
  float price = 0;  // In gems.

 private:
  std::vector<Column> Columns() override;
};

// The packs of the weekend booster shop.
struct BoosterShopData : DataTable<BoosterShopData, BoosterShopDataRow> {
  BoosterShopData();
};

}  // namespace tilenook
