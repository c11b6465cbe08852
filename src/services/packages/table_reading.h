#pragma once

// What the readers of the start-up tables share. For their sources only: it includes the JSON library.
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/core/action.h"
#include "engine/storage/json_io.h"
#include "services/packages/row_list.h"
#include "services/packages/stored_package.h"

namespace tilenook {

// Takes a table's text. Throws, having changed nothing, when it is not sound.
using TableReader = std::function<void(std::string_view text)>;

// Neither of these throws: a table that is absent or empty is passed over, one that is refused is logged.
void ReadShippedTable(std::string_view resourcePath, const TableReader& read);
void ReadPackageTable(const PackageRef& package, std::string_view assetName, const TableReader& read);

// Reads the table from its stored package, if that is cached, and then calls onComplete in any case.
void ReadStoredTable(const StoredPackage& stored, std::string assetName, TableReader read, Action onComplete);

void RequireRange(std::string_view column, int value, int lowest, int highest);

template <typename Row, typename ReadRow>
RowList<Row> ParseRows(std::string_view text, ReadRow readRow) {
  const Json json = ParseJson(text);
  if (!json.is_array()) throw std::runtime_error("A table is a list of rows");
  RowList<Row> rows;
  for (const Json& object : json) {
    if (!object.is_object()) throw std::runtime_error("A table's row is an object");
    const auto row = std::make_shared<std::remove_const_t<Row>>();
    readRow(object, *row);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tilenook
