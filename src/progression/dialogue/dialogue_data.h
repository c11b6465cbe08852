#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "services/packages/row_list.h"

namespace tilenook {

// One line of a conversation, a tutorial or a phone chat.
struct DialogueDataRow {
  std::string mode;      // "Dialog" for a conversation; anything else is a tutorial
  std::string char1;     // the speaker; empty for nobody
  std::string char1Exp;  // the speaker's expression
  std::string charName;  // a phrase key, and its own fallback
  std::string textKey;
  std::string text;  // the fallback; "@<<" in it makes a phone chat

  std::string showAction;
  std::string hideAction;
  std::string appearTrigger;  // the line waits, hidden, for this event
  std::string hideTrigger;

  // Object paths.
  std::vector<std::string> arrow;
  std::vector<std::string> forceClickObject;
  std::vector<std::string> highlight;

  std::string position;        // of the tutorial bubble, as "x,y"
  std::string arrowDirection;  // empty to choose it from where the target is
  std::string arrowScale;      // "x,y"
  bool aboveWindow = false;
  bool flipDisplay = false;
  bool flipCharacter = false;
  bool isAsserted = false;  // the highlights pulse

  // Authors' notes; nothing acts on them.
  int no = 0;
  int level = 0;
  std::string tutorial;
  std::string platform;
  std::string responseButton;
  std::string fillerText;
  std::string sfx;
};

using DialogueRowRef = std::shared_ptr<const DialogueDataRow>;

// Every line of the story: the shipped ones, then those of the dialogue package.
class DialogueData {
 public:
  static DialogueData& Instance();

  // Reads the shipped rows, and the package's if it is cached.
  void Init(Action onComplete);
  // Throws, keeping the old rows, for a text that is not a sound table.
  void ReadExtensionRows(std::string_view text);

  RowList<const DialogueDataRow> AllRows() const { return Joined(Rows, ExtensionRows); }
  // The line at a position of AllRows, from 0. Null beyond the ends, where a package's event may point.
  DialogueRowRef At(int position) const { return RowAt(Rows, ExtensionRows, position); }

  RowList<const DialogueDataRow> Rows;
  RowList<const DialogueDataRow> ExtensionRows;
};

}  // namespace tilenook
