/*
 * Fills the table of dialogue lines from JSON. Init reads the shipped rows and then those of the
 * stored package, both through Parse, into two separate lists. Positions count through the shipped
 * list first, so a change in its length shifts each package line.
 */
#include "progression/dialogue/dialogue_data.h"

#include "services/packages/table_reading.h"

namespace tilenook {
namespace {

// The strings are the member names in the table and often differ from the fields, as "Char_1_Exp"
// does from char1Exp. Renaming a field must leave its string alone.
void ReadRow(const Json& json, DialogueDataRow& row) {
  ReadMember(json, "No", row.no);
  ReadMember(json, "Tutorial", row.tutorial);
  ReadMember(json, "Level", row.level);
  ReadMember(json, "Platform", row.platform);
  ReadMember(json, "Mode", row.mode);
  ReadMember(json, "Char_1", row.char1);
  ReadMember(json, "Char_1_Exp", row.char1Exp);
  ReadMember(json, "CharName", row.charName);
  ReadMember(json, "Arrow", row.arrow);
  ReadMember(json, "ShowAction", row.showAction);
  ReadMember(json, "HideAction", row.hideAction);
  ReadMember(json, "Text_Key", row.textKey);
  ReadMember(json, "Text", row.text);
  ReadMember(json, "ResponseButton", row.responseButton);
  ReadMember(json, "FillerText", row.fillerText);
  ReadMember(json, "ForceClickObject", row.forceClickObject);
  ReadMember(json, "Highlight", row.highlight);
  ReadMember(json, "AppearTrigger", row.appearTrigger);
  ReadMember(json, "HideTrigger", row.hideTrigger);
  ReadMember(json, "Position", row.position);
  ReadMember(json, "AboveWindow", row.aboveWindow);
  ReadMember(json, "FlipDisplay", row.flipDisplay);
  ReadMember(json, "SFX", row.sfx);
  ReadMember(json, "ArrowDirection", row.arrowDirection);
  ReadMember(json, "ArrowScale", row.arrowScale);
  ReadMember(json, "FlipCharacter", row.flipCharacter);
  ReadMember(json, "IsAsserted", row.isAsserted);
}

// The rows are const once read, so whoever holds a reference from At cannot alter the table.
RowList<const DialogueDataRow> Parse(std::string_view text) {
  return ParseRows<const DialogueDataRow>(text, ReadRow);
}

}  // namespace

DialogueData& DialogueData::Instance() {
  static DialogueData table;
  return table;
}

void DialogueData::Init(Action onComplete) {
  // The table from Instance is static, so the captured pointer stays good for a callback that runs
  // later.
  ReadShippedTable("AllScene/data/dialogue_data", [this](std::string_view text) { Rows = Parse(text); });
  // onComplete is handed on, not run here; work that needs the package's rows belongs in it.
  ReadStoredTable(
      StoredPackage("dialogue"), "dialogue_data", [this](std::string_view text) { ReadExtensionRows(text); },
      std::move(onComplete));
}

// Replaces the list rather than adding to it. Parse finishes before the assignment, which is why a
// failure leaves the old rows whole.
void DialogueData::ReadExtensionRows(std::string_view text) { ExtensionRows = Parse(text); }

}  // namespace tilenook
