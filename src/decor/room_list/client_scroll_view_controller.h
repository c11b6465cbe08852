#pragma once

#include "decor/room_list/client_scroll_view_cell.h"
#include "engine/widgets/recycling_list.h"

namespace tilenook {

// The strip of room cards. It rests with a card in the middle, and a tapped card glides there.
class ClientScrollViewController : public RecyclingList {
 public:
  ClientScrollViewController();
  static ClientScrollViewController& Add(Node& parent);

  void UpdateData(ClientRoomRows newRows);
  // Null unless a card shows that position now.
  ClientScrollViewCell* GetCellByIndex(int index) const;

 private:
  void OnCreate() override;

  ClientRoomRows rows;
};

}  // namespace tilenook
