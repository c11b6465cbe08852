#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The tables that are compiled into the game. Each is written as the cell texts of its design sheet and
// parsed on first use; a cell that does not parse is logged and keeps its default.
namespace tilenook {

// A sheet column and the field of a row that holds it. Text lists are separated by "|", number lists by ",".
struct Column {
  std::string_view name;
  std::variant<std::string*, int*, float*, bool*, std::vector<std::string>*, std::vector<int>*> field;
};

class IDataTableRow {
 public:
  virtual ~IDataTableRow() = default;

  // One cell for each column, in order.
  void Read(std::initializer_list<std::string_view> cells);

  int Length() const;
  // Empty for a column that does not exist.
  std::string GetStringDataByIndex(int index) const;
  std::string GetStringData(std::string_view columnName) const;
  std::string ToString() const;

 private:
  virtual std::vector<Column> Columns() = 0;
  std::vector<Column> ColumnsToRead() const;
};

class IDataTable {
 public:
  virtual ~IDataTable() = default;
  virtual const IDataTableRow* GetGenRow(std::string_view rowName) const = 0;

  std::vector<std::string> rowNames;

 protected:
  // A number stands for a position. Logs an error and gives -1 when there is no such row.
  int PositionOf(std::string_view rowName) const;
};

template <typename Table, typename Row>
class DataTable : public IDataTable {
 public:
  static const Table& Instance() {
    static const Table table;
    return table;
  }

  // Null, with an error logged, when there is no such row.
  const Row* GetRow(std::string_view rowName) const {
    const int position = PositionOf(rowName);
    return position < 0 ? nullptr : &Rows[position];
  }
  const IDataTableRow* GetGenRow(std::string_view rowName) const override { return GetRow(rowName); }

  std::vector<Row> Rows;

 protected:
  void Add(std::string_view rowName, std::initializer_list<std::string_view> cells) {
    rowNames.emplace_back(rowName);
    Rows.emplace_back().Read(cells);
  }
};

}  // namespace tilenook
