/*
 * Lays out a static row of cards, one for each row of the shipped table, with picture and name.
 */
#include "decor/room_list/w_decor_rooms.h"

#include "decor/room_list/room_look.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WDecorRooms::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {1620, 620}, .title = {"decor_rooms_title", "Rooms"}});
  for (const ClientRoomRowRef& row : ClientRoomData::Instance().Rows) {
    // Room 1 sits in the centre, with room 0 at -490 and room 2 at 490, which leaves 20 units
    // between cards 470 wide.
    Node& card = Kit::AddSurface(frame, "Room", {{490 * (row->roomIdx - 1), -30}, {470, 380}}, Surface::Card);
    Kit::AddPicture(card, "Picture", {{0, 45}, {420, 236}},
                    "AllScene/RoomBG/client_bg_" + std::to_string(row->roomIdx));
    Kit::AddLabel(card, "Name", {{0, -118}, {420, 70}}, Style::kBody, RoomNameOf(*row));
  }
}

}  // namespace tilenook
