// The title's check that the current room is on the device.
#include "decor/room_list/room_look.h"
#include "decor/tables/room_download.h"
#include "frame/save/save_manager.h"
#include "frame/scenes/title_scene.h"
#include "services/localisation/translation.h"
#include "services/windows/w_download_decor.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Changes the records in memory only; a caller that wants the change kept saves it, as Cancel
// does.
void GoToFirstRoom() {
  SaveManager::publicData().currentRoom = 0;
  SaveManager::privateData().isFreeDecorRoom = false;
}

void Download(WDownloadDecor& window, int room, const std::function<void(bool)>& onComplete) {
  RoomDownload& download = RoomDownload::Of(room);
  download.DecorDataBundleDownload.Subscribe(
      window, [&window](int index, float progress) { window.OnDecorDataBundleDownload(index, progress); });
  window.OnDownloadComplete = [&window, room, onComplete] {
    // The subscription holds the window by reference, so it ends before the window closes.
    RoomDownload::Of(room).DecorDataBundleDownload.Unsubscribe(window);
    window.CloseWindow();
    // The room's state is asked afresh, so the end of a download does not by itself count as
    // success.
    Invoke(onComplete, IsDecorDownloaded(room));
  };
  // Started last, when the progress handler and OnDownloadComplete are both in place to hear of
  // it.
  download.DownloadExtensionAsset();
}

void Cancel(WDownloadDecor& window) {
  window.CloseWindow([] {
    GoToFirstRoom();
    SaveManager::SaveGame();
  });
}

void OfferDownload(const ClientRoomDataRow& row, const std::function<void(bool)>& onComplete) {
  auto& window = Windows().ShowWindow("AllScene/WDownloadDecor").Require<WDownloadDecor>();
  const Phrase name = RoomNameOf(row);
  window.Init(
      FindRoomPicture(row.roomIdx), Utilities::GetTranslationText(name.key, name.fallback),
      [&window, room = row.roomIdx, onComplete] { Download(window, room, onComplete); },
      [&window] { Cancel(window); });
}

}  // namespace

Routine TitleSceneController::CheckClientDecorData(std::function<void(bool)> onComplete) {
  ClientRoomData& rooms = ClientRoomData::Instance();
  // A function and not a copy, because GoToFirstRoom may change the room between two uses.
  const auto currentRoom = [] { return SaveManager::publicData().currentRoom; };
  rooms.CheckSeasonalRoom(currentRoom());
  if (IsDecorDownloaded(currentRoom())) {
    // Indexes start at 0, so with 5 available rooms index 5 is already out of range and becomes
    // room 0, even though its data is on the device.
    if (currentRoom() >= SaveManager::AvailableRoomCount()) GoToFirstRoom();
    rooms.CheckSeasonalRoom(currentRoom());
    Invoke(onComplete, true);
    co_return;
  }
  // A room without a row has nothing to offer for download, so room 0 takes its place and is
  // looked up below.
  if (!rooms.Find(currentRoom())) {
    GoToFirstRoom();
    co_await NextFrame();
  }
  if (const ClientRoomRowRef row = rooms.Find(currentRoom())) OfferDownload(*row, onComplete);
}

}  // namespace tilenook
