#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/storage/package.h"
#include "services/packages/row_list.h"

namespace tilenook {

// One dialogue or tutorial: the lines it plays, and when.
struct DialogueEventDataRow {
  int id = 0;  // its position in the table
  std::vector<std::string> requirement;
  // The first and the last line in DialogueData, counted from 1.
  int dialogueStart = 0;
  int dialogueEnd = 0;

  // Authors' notes; nothing acts on them.
  std::string events;
  bool skippable = false;
  bool ignoreChallenge = false;
};

using DialogueEventRowRef = std::shared_ptr<const DialogueEventDataRow>;

// Every dialogue event: the shipped ones, then those of the dialogue package.
class DialogueEventData {
 public:
  static DialogueEventData& Instance();

  // Reads the shipped rows, and the package's rows, rooms and language files if it is cached.
  void Init(Action onComplete);
  // Both throw, changing nothing, for a text that is not sound. Ids must carry on from the shipped ones.
  void ReadExtensionRows(std::string_view text);
  void ReadAvailableRooms(std::string_view text);

  RowList<const DialogueEventDataRow> AllRows() const { return Joined(Rows, ExtensionRows); }
  // Null when there is no such event.
  DialogueEventRowRef At(int id) const { return RowAt(Rows, ExtensionRows, id); }
  // Whether the dialogue package says that it holds the story of a downloaded room.
  bool IsRoomAvailable(int room) const;

  RowList<const DialogueEventDataRow> Rows;
  RowList<const DialogueEventDataRow> ExtensionRows;
  std::map<std::string, bool> AvailableDialogueRoom;  // by "room_" and the room's number

 private:
  void ReadShippedRows();
  void ReadPackage(const PackageRef& package);
};

}  // namespace tilenook
