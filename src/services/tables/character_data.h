#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct CharacterDataRow : IDataTableRow {
  int id = 0;
  std::string name;
  int patience = 0;

 private:
  std::vector<Column> Columns() override;
};

// The kinds of client. No feature reads it.
struct CharacterData : DataTable<CharacterData, CharacterDataRow> {
  CharacterData();
};

}  // namespace tilenook
