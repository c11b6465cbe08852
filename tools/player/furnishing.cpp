/*
 * Puts rooms and furniture into the save record without a tap in the shop. ListRooms loads the
 * table of rooms, MoveIntoRoom then fetches a room that is not stored yet and makes it current,
 * and BuyFurniture marks pieces as owned in whichever room is current. Loading goes on only while
 * the driver runs the game, so the loading steps hand control to it until they are done.
 */
#include "player/furnishing.h"

#include <stdexcept>

#include "decor/decor_manager.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/room_download.h"
#include "drive/driver.h"
#include "engine/routine/completion.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

constexpr double kPatience = 30;

void DownloadRoom(Driver& driver, int room) {
  RoomDownload::Of(room).DownloadExtensionAsset();
  const Completion loaded;
  driver.RunUntil([room] { return IsDecorDownloaded(room); }, kPatience);
  DecorData::Instance().LoadStoredRoom(room, loaded.Callback());
  driver.RunUntil([&] { return loaded.IsDone(); }, kPatience);
  if (!IsDecorDownloaded(room)) throw std::runtime_error("A room cannot be downloaded");
  SaveManager::ModifyLoadedVariables();
}

}  // namespace

void ListRooms(Driver& driver) {
  const Completion listed;
  ClientRoomData::Instance().Init(listed.Callback());
  driver.RunUntil([&] { return listed.IsDone(); }, kPatience);
}

void MoveIntoRoom(Driver& driver, int room) {
  if (!IsDecorDownloaded(room)) DownloadRoom(driver, room);
  SaveManager::publicData().currentRoom = room;
  SaveManager::publicData().roomUnlocked.at(room) = true;
}

// The scan has no end of its own, so pieces must not exceed what the room still lacks.
void BuyFurniture(Random& random, int pieces) {
  const int room = CurrentRoom();
  for (; pieces > 0; --pieces) {
    // Starts over for each piece, because a purchase can unlock a category that was passed over
    // before.
    int category = 0;
    while (Decor().IsOwned(room, category) || !Decor().IsCategoryUnlocked(room, category)) ++category;
    const int variant = random.Range(1, 4);
    // One bit for each variant owned: variant 2 sets the value 4. The level below holds the plain
    // number 2.
    SaveManager::privateData().decorItemBought[room][category] |= 1 << variant;
    SaveManager::privateData().decorItemLevel[room][category] = variant;
  }
}

}  // namespace tilenook
