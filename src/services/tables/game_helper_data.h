#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct GameHelperDataRow : IDataTableRow {
  std::string id;  // The obstacle's template name.
  std::string sprite;
  std::string description;
  std::string key;  // The phrase; the description is its fallback.

 private:
  std::vector<Column> Columns() override;
};

// A line of help for each obstacle.
struct GameHelperData : DataTable<GameHelperData, GameHelperDataRow> {
  GameHelperData();
};

}  // namespace tilenook
