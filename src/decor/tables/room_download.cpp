/*
 * Tells whether a room's packages are cached, and runs the download of its sprites.
 * DownloadExtensionAsset chooses the address and hash, Download hands them to the stored package,
 * and that package's callback reports progress. Once isDownloading is set, the ways out shown here
 * lead through End, which clears it.
 */
#include "decor/tables/room_download.h"

#include <map>

#include "decor/tables/client_room_data.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "services/packages/stored_package.h"

namespace tilenook {
namespace {

std::string SpritePackageName(int roomIdx) { return "decor_" + std::to_string(roomIdx); }

}  // namespace

bool IsDecorDownloaded(int roomIdx) {
  if (ClientRoomData::IsShipped(roomIdx)) return true;
  const StoredPackage sprites("decor", roomIdx);
  const std::string newest = AssetBundleManager::Instance().ManifestHash(SpritePackageName(roomIdx));
  // Without a hash to compare, whatever is cached counts as current.
  if (!newest.empty() && newest != sprites.Hash()) return false;
  return sprites.IsCached() && StoredPackage("decor_data", roomIdx).IsCached();
}

RoomDownload& RoomDownload::Of(int roomIdx) {
  static std::map<int, RoomDownload> downloads;
  // A std::map never moves its entries, so the `this` held by callbacks stays valid while other
  // rooms are added.
  return downloads.try_emplace(roomIdx, roomIdx).first->second;
}

void RoomDownload::DownloadExtensionAsset() {
  if (isDownloading) return;
  const AssetBundleManager& packages = AssetBundleManager::Instance();
  // Leaves before the flag is set, or the retry from the callback would be turned away by the
  // guard above.
  if (!packages.Manifest())
    return ContentLoader::ReFetchAssetBundleManifest([this] { DownloadExtensionAsset(); });

  isDownloading = true;
  const std::string name = SpritePackageName(roomIdx);
  const std::string storedAddress = StoredPackage("decor", roomIdx).Address();
  const std::string address = storedAddress.empty() ? ContentLoader::PackageAddress(name) : storedAddress;
  const std::string hash = packages.ManifestHash(name);
  if (address.empty() || hash.empty()) return End();
  // Taking a room from the data folder for the first time is not worth a word.
  Download(address, hash, ContentLoader::UsesContentServer() || !storedAddress.empty());
}

void RoomDownload::Download(const std::string& address, const std::string& hash, bool announce) {
  StoredPackage("decor", roomIdx).Fetch(address, hash, [=, this](float progress, const PackageRef& package) {
    if (progress < 1) return DecorDataBundleDownload.Raise(roomIdx, progress);
    if (package && announce) OnDownloadComplete.Raise(roomIdx);
    End();
  });
}

void RoomDownload::End() {
  // Cleared before the event, so that a listener can start the download again.
  isDownloading = false;
  DecorDataBundleDownload.Raise(roomIdx, 1);
}

}  // namespace tilenook
