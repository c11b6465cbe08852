#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct LoginBonusDataRow : IDataTableRow {
  int day = 0;
  std::string prize;
  int qty = 0;

 private:
  std::vector<Column> Columns() override;
};

// The prizes of the login calendar.
struct LoginBonusData : DataTable<LoginBonusData, LoginBonusDataRow> {
  LoginBonusData();
};

}  // namespace tilenook
