/*
 * Turns the cell texts of the tables into typed fields and back. A row's Columns hands out
 * pointers to its own fields; Read visits them with CellReader, and the text getters visit them
 * with CellWriter. Row lookups in the tables go through PositionOf.
 */
#include "services/tables/data_table.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tilenook {
namespace {

// Any other word, an empty cell included, gives nullopt, which OrDefault logs and turns into
// false.
std::optional<bool> ParseBool(std::string_view cell) {
  const std::string word = ToLower(Trim(cell));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// Parses one cell into the field that it is called with.
struct CellReader {
  void operator()(std::string* field) const { *field = Trim(cell); }
  // Commas count as digit grouping in a single number: "1,500" is read as 1500.
  void operator()(int* field) const { *field = OrDefault(ParseInt(WithoutGrouping()), "int"); }
  void operator()(float* field) const { *field = OrDefault(ParseFloat(WithoutGrouping()), "float"); }
  void operator()(bool* field) const { *field = OrDefault(ParseBool(cell), "bool"); }

  template <typename Element>
  void operator()(std::vector<Element>* field) const {
    // Empty pieces are skipped, so an empty cell gives an empty list. Each other piece is read by
    // a CellReader of its own; a number that does not parse still adds a 0, which keeps the later
    // entries in position.
    for (const std::string& piece : Split(cell, std::is_same_v<Element, int> ? "," : "|")) {
      if (!piece.empty()) CellReader{column, piece}(&field->emplace_back());
    }
  }

  std::string WithoutGrouping() const { return ReplaceAll(cell, ",", ""); }

  template <typename Value>
  Value OrDefault(std::optional<Value> value, std::string_view kind) const {
    if (!value) Log::Error(fmt::format("Failed To Convert _{} string: {} to {}", column, cell, kind));
    return value.value_or(Value{});
  }

  std::string_view column;
  std::string_view cell;
};

// bool has an overload of its own, since the general one would write fmt's "true" and "false".
// Lists are joined with the separators that CellReader splits at.
struct CellWriter {
  std::string operator()(bool* field) const { return *field ? "True" : "False"; }
  std::string operator()(std::vector<std::string>* field) const { return Join(*field, "|"); }
  std::string operator()(std::vector<int>* field) const { return fmt::to_string(fmt::join(*field, ",")); }
  std::string operator()(auto* field) const { return fmt::to_string(*field); }
};

std::string TextOf(const Column& column) { return std::visit(CellWriter{}, column.field); }

}  // namespace

void IDataTableRow::Read(std::initializer_list<std::string_view> cells) {
  // Asked for anew on each call: the pointers lead into this row and go stale when the table's
  // Rows vector grows and moves it.
  const std::vector<Column> columns = Columns();
  // Fewer cells than columns leave the remaining fields at their defaults; more make at() throw
  // std::out_of_range.
  for (size_t i = 0; i < cells.size(); ++i) {
    std::visit(CellReader{columns.at(i).name, cells.begin()[i]}, columns.at(i).field);
  }
}

// Listing the columns changes nothing, and the callers only read through them.
std::vector<Column> IDataTableRow::ColumnsToRead() const {
  return const_cast<IDataTableRow*>(this)->Columns();
}

int IDataTableRow::Length() const { return Count(ColumnsToRead()); }

std::string IDataTableRow::GetStringDataByIndex(int index) const {
  const std::vector<Column> columns = ColumnsToRead();
  return InRange(columns, index) ? TextOf(columns[index]) : "";
}

std::string IDataTableRow::GetStringData(std::string_view columnName) const {
  for (const Column& column : ColumnsToRead()) {
    if (column.name == columnName) return TextOf(column);
  }
  return {};
}

// The doubled braces print as single ones, and a space follows each column: "{ID : 2} {Name :
// Actor} {Patience : 19} ".
std::string IDataTableRow::ToString() const {
  std::string text;
  for (const Column& column : ColumnsToRead())
    text += fmt::format("{{{} : {}}} ", column.name, TextOf(column));
  return text;
}

int IDataTable::PositionOf(std::string_view rowName) const {
  // A text that parses as a number is taken as a position and not tried as a name, so "0" is the
  // first row. The range check then covers both numbers and names.
  const int position = ParseInt(rowName).value_or(IndexOf(rowNames, rowName));
  if (InRange(rowNames, position)) return position;
  Log::Error(fmt::format("{} is not a member of the rowIds enumeration.", rowName));
  return -1;
}

}  // namespace tilenook
