#pragma once

#include "decor/tables/client_room_data.h"
#include "ui/kit/label.h"

namespace tilenook {

Phrase RoomNameOf(const ClientRoomDataRow& row);
// Null while a downloaded room's pictures have not been loaded.
SpriteRef FindRoomPicture(int roomIdx);

}  // namespace tilenook
