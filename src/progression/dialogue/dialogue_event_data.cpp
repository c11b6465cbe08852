/*
 * Loads the shipped dialogue events and extends them with the rows, room list and language files
 * of a cached package. An id is also a position across both lists, so the ids must run on without
 * a gap, and the shipped rows must be there before a package row can be checked.
 */
#include "progression/dialogue/dialogue_event_data.h"

#include "engine/core/lists.h"
#include "services/packages/language_files.h"
#include "services/packages/table_reading.h"

namespace tilenook {
namespace {

// Limits the line numbers a row may name, without looking at how many lines exist;
// DialogueData::At gives null for one past the end.
constexpr int kMostRows = 1'000'000;

void ReadRow(const Json& json, DialogueEventDataRow& row) {
  ReadMember(json, "Id", row.id);
  ReadMember(json, "Events", row.events);
  ReadMember(json, "Requirement", row.requirement);
  ReadMember(json, "DialogueStart", row.dialogueStart);
  ReadMember(json, "DialogueEnd", row.dialogueEnd);
  ReadMember(json, "Skippable", row.skippable);
  ReadMember(json, "IgnoreChallenge", row.ignoreChallenge);

  // The start is checked first because it is the lower bound for the end: 5 to 5 is a single line,
  // 5 to 4 is refused.
  RequireRange("DialogueStart", row.dialogueStart, 1, kMostRows);
  RequireRange("DialogueEnd", row.dialogueEnd, row.dialogueStart, kMostRows);
}

RowList<const DialogueEventDataRow> Parse(std::string_view text, int firstId) {
  auto rows = ParseRows<const DialogueEventDataRow>(text, ReadRow);
  // Equal bounds leave one value: after 40 shipped rows, the package's first id must be 40 and its
  // second 41.
  for (int i = 0; i < Count(rows); ++i) RequireRange("Id", rows[i]->id, firstId + i, firstId + i);
  return rows;
}

}  // namespace

DialogueEventData& DialogueEventData::Instance() {
  static DialogueEventData table;
  return table;
}

void DialogueEventData::Init(Action onComplete) {
  ReadShippedRows();
  // The callback takes over onComplete, as the load may end after Init has returned, and invokes
  // it with or without a package.
  StoredPackage("dialogue").Load([this, onComplete = std::move(onComplete)](const PackageRef& package) {
    if (package) ReadPackage(package);
    Invoke(onComplete);
  });
}

void DialogueEventData::ReadShippedRows() {
  ReadShippedTable("AllScene/data/dialogue_event_data",
                   [this](std::string_view text) { Rows = Parse(text, 0); });
}

void DialogueEventData::ReadPackage(const PackageRef& package) {
  ReadPackageTable(package, "dialogue_event_data",
                   [this](std::string_view text) { ReadExtensionRows(text); });
  ReadPackageTable(package, "dialogue_detail_data",
                   [this](std::string_view text) { ReadAvailableRooms(text); });
  for (const Package::Asset& file : package->texts) {
    if (IsLanguageFile(file)) LoadLanguageFile(file);
  }
}

void DialogueEventData::ReadExtensionRows(std::string_view text) {
  // The data folder's packages are applied before Init.
  if (Rows.empty()) ReadShippedRows();
  ExtensionRows = Parse(text, Count(Rows));
}

void DialogueEventData::ReadAvailableRooms(std::string_view text) {
  // Expects an object such as {"room_12": true}. A value of another type throws before the
  // assignment, so the old map stays.
  AvailableDialogueRoom = ParseJson(text).get<std::map<std::string, bool>>();
}

bool DialogueEventData::IsRoomAvailable(int room) const {
  // A room that is not listed counts as unavailable, just like one listed as false.
  const auto found = AvailableDialogueRoom.find("room_" + std::to_string(room));
  return found != AvailableDialogueRoom.end() && found->second;
}

}  // namespace tilenook
