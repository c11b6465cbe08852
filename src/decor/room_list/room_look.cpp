/*
 * Derives a room's display name and picture from its table row or index.
 */
#include "decor/room_list/room_look.h"

#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "services/text_helpers.h"

namespace tilenook {

Phrase RoomNameOf(const ClientRoomDataRow& row) {
  const std::string key = Utilities::ToLowerCase(row.room);
  // The underscored form is the translation key and the spaced form the fallback text: "Living
  // Room" gives the key "living_room" and a text made from "living room".
  return {ReplaceAll(key, " ", "_"), Utilities::ToSentenceCase(ReplaceAll(key, "_", " "))};
}

SpriteRef FindRoomPicture(int roomIdx) {
  const std::string name = "client_bg_" + std::to_string(roomIdx);
  return ClientRoomData::IsShipped(roomIdx) ? Resources::FindSprite("AllScene/RoomBG/" + name)
                                            : ClientRoomData::Instance().FindClientSprite(name);
}

}  // namespace tilenook
