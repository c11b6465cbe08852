// The packages that hold the pictures of the downloaded rooms' clients.
#include <fmt/format.h>

#include "decor/tables/client_room_data.h"
#include "engine/core/log.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "services/packages/stored_package.h"

namespace tilenook {
namespace {

using OnLoaded = std::function<void(const PackageRef&)>;

// The numbers tell a log's reader why a package came from where it did.
enum class Reason { UpToDate = 1, LostFromCache, NewVersion, InDataFolder, NoManifest };

void LogSource(Reason reason, const std::string& address) {
  Log::Info(fmt::format("[ClientRoomData] Download Bundle{}, uri = {}", static_cast<int>(reason), address));
}

// The order decides. Without a content server the hashes are not compared at all. A differing hash
// counts as a new version even if the old package is still cached, and the cache matters only when
// the hashes agree.
Reason ReasonFor(const StoredPackage& stored, const std::string& newestHash) {
  if (!ContentLoader::UsesContentServer()) return Reason::InDataFolder;
  if (stored.Hash() != newestHash) return Reason::NewVersion;
  return stored.IsCached() ? Reason::UpToDate : Reason::LostFromCache;
}

// Fetches the package under the manifest's hash, from the stored address if that copy is current
// and otherwise from the content loader's. If the hash or address is empty it reports null at
// once, so whoever counts the loads is not left waiting.
void LoadNewest(const StoredPackage& stored, const std::string& name, const OnLoaded& onLoaded) {
  const AssetBundleManager& packages = AssetBundleManager::Instance();
  const std::string hash = packages.ManifestHash(name);
  if (hash.empty()) return onLoaded(nullptr);
  const Reason reason = ReasonFor(stored, hash);
  const std::string address =
      reason == Reason::UpToDate ? stored.Address() : ContentLoader::PackageAddress(name);
  if (address.empty()) return onLoaded(nullptr);

  LogSource(reason, address);
  stored.Fetch(address, hash, [onLoaded](float progress, const PackageRef& package) {
    // Reports of partial progress are dropped; passing them on would count one room several times.
    if (progress >= 1) onLoaded(package);
  });
}

}  // namespace

void ClientRoomData::LoadExtensionAsset(Action onComplete) {
  ForEachExtensionRoom(
      [this](int roomIdx, Action onLoaded) { LoadExtensionAsset(roomIdx, std::move(onLoaded)); },
      std::move(onComplete));
}

void ClientRoomData::LoadExtensionAsset(int roomIdx, Action onComplete) {
  // A missing package adds no sprites but still completes. Sprites of all rooms share one map by
  // name, so a later package replaces an equal name.
  const OnLoaded keepSprites = [this, onComplete = std::move(onComplete)](const PackageRef& package) {
    if (package) {
      for (const SpriteRef& sprite : package->sprites) ClientSprites[sprite->name] = sprite;
    }
    Invoke(onComplete);
  };
  const StoredPackage stored("client", roomIdx);
  // Without a manifest there is no newest hash to compare with, so the stored package is loaded as
  // it is.
  if (AssetBundleManager::Instance().Manifest()) {
    return LoadNewest(stored, "client_" + std::to_string(roomIdx), keepSprites);
  }
  if (stored.IsCached()) LogSource(Reason::NoManifest, stored.Address());
  stored.Load(keepSprites);
}

}  // namespace tilenook
