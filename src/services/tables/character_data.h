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

// Any other value is the id of a row.
enum class CharacterID { None };

namespace Utilities {

// By a lower-case name or its last words: "rich prince" or "prince". The first row that fits answers.
CharacterID GetCharacterIDbyName(std::string_view name);

}  // namespace Utilities
}  // namespace tilenook
