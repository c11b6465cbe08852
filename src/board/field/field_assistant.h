#pragma once

#include <string>
#include <vector>

#include "board/field/i_slot_content.h"
#include "board/kit/behaviour_assistant.h"
#include "rules/hud/heads_up.h"

namespace tilenook {

class SortingGroup;

// Builds the board from the running level, places contents during play, and removes the board.
class FieldAssistant final : public BehaviourAssistant<FieldAssistant>, public HeadsUp {
 public:
  // Puts a node under the board's root, if there is one, without moving it.
  static void Adopt(Node& node);
  // The board's root while it is shown, or else null. A copy made under it is as one made at the top of the
  // scene and adopted, as the root lies where the top does, without the move.
  static Node* ShownFolder();

  // Places a copy of a prefab or live content. Without a cell, a random one that suits it is taken; null
  // when there is none. The colour Unknown keeps that of the content it replaces. A replaced content counts
  // for the goals, unless `disableTarget`.
  static ISlotContent* Add(const ISlotContent& reference, Slot* slot, ItemColor color = ItemColor::Unknown,
                           bool forcePositionInSlot = false, bool replaceIfExist = true,
                           bool disableTarget = false);
  // Null when there is no cell at that position.
  static ISlotContent* Add(const ISlotContent& reference, int2 slotCoord,
                           ItemColor color = ItemColor::Unknown, bool forcePositionInSlot = false);
  // Unless forced into the cell, the new content starts where the cell's chip is.
  static ISlotContent& CreateNewContent(const ISlotContent& reference, Slot& slot, Vec2 positionOffset = {},
                                        ItemColor color = ItemColor::Unknown,
                                        bool forcePositionInSlot = false);

  Routine CreateField();
  // Pops the cells up, column by column, and then sets `initialized`.
  void TweenOutSlots();
  // The board lies over the heads-up display during play and under it while a page is open; windows cover it.
  void RaiseBoard();
  void LowerBoard();
  void HideField();
  // Kills every live object, the rule included.
  void RemoveField();

  Ref<Node> sceneFolder;  // the board's root
  Ref<SortingGroup> sortingGroup;
  std::vector<std::string> slotContentList;  // the level's contents that have a help entry
  bool initialized = false;
  bool isAddingHeadStartBooster = false;

 private:
  Routine Appear();
  void SortBoard(const std::string& layer, int order);
  void ListHelpEntries();
};

}  // namespace tilenook
