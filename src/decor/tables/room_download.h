#pragma once

#include <string>

#include "engine/core/event.h"

namespace tilenook {

// Whether a room can be entered without the network: it ships with the game, or its table and its sprites
// are cached and the manifest knows no newer sprites.
bool IsDecorDownloaded(int roomIdx);

// Fetches a room's sprite package into the cache, from which the decoration scene loads it later. There is
// one for each room for the whole run, whatever happens to the room's row or to the window that began it.
class RoomDownload {
 public:
  static RoomDownload& Of(int roomIdx);
  explicit RoomDownload(int roomIdx) : roomIdx(roomIdx) {}

  // Does nothing while the download runs. Without a manifest it asks for one, and begins only if that comes.
  void DownloadExtensionAsset();
  bool IsDownloadingDecorAsset() const { return isDownloading; }

  // The room and the progress. 1 means that the download has ended, well or not: ask IsDecorDownloaded.
  Event<int, float> DecorDataBundleDownload;
  // A room has arrived, and the player should be told.
  static inline Event<int> OnDownloadComplete;

 private:
  void Download(const std::string& address, const std::string& hash, bool announce);
  void End();

  int roomIdx;
  bool isDownloading = false;
};

}  // namespace tilenook
