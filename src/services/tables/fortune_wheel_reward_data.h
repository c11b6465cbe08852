#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct FortuneWheelRewardDataRow : IDataTableRow {
  std::string description;
  std::string sprite;
  std::vector<std::string> item;
  int persen = 0;  // The slice's chance, in percent.

 private:
  std::vector<Column> Columns() override;
};

// The eight slices of the fortune wheel.
struct FortuneWheelRewardData : DataTable<FortuneWheelRewardData, FortuneWheelRewardDataRow> {
  FortuneWheelRewardData();
};

}  // namespace tilenook
