#pragma once

#include "services/tables/data_table.h"

namespace tilenook {

struct AchievementsRow : IDataTableRow {
  std::string textureName;
  std::vector<int> target;
  std::vector<std::string> reward;
  std::string description;

 private:
  std::vector<Column> Columns() override;
};

// Achievements of five steps each. No feature reads it.
struct Achievements : DataTable<Achievements, AchievementsRow> {
  Achievements();
};

}  // namespace tilenook
