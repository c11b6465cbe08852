#include "services/packages/stored_package.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "frame/settings.h"
#include "services/packages/asset_bundle_manager.h"

namespace tilenook {
namespace {

// Plain names only, so that nothing like "../" leads out of the server's folder.
bool IsOnContentServer(std::string_view address) {
  const std::string& server = Settings::contentServer;
  if (!server.ends_with('/') || !address.starts_with(server)) return false;
  const auto segments = Split(address.substr(server.size()), "/");
  return std::all_of(segments.begin(), segments.end(), IsPackageName);
}

}  // namespace

StoredPackage::StoredPackage(std::string_view kind) : addressKey(kind), hashKey(addressKey + "_hash") {}

StoredPackage::StoredPackage(std::string_view kind, int room)
    : addressKey(fmt::format("{}_{}", kind, room)), hashKey(fmt::format("{}_hash_{}", kind, room)) {}

std::string StoredPackage::Address() const {
  const std::string address = Preferences::GetString(addressKey);
  if (Packages::IsWebAddress(address)) return IsOnContentServer(address) ? address : "";
  // The install may have moved since the path was stored.
  return IsPackageName(LastSegment(address)) ? Packages::LocalPath(LastSegment(address)) : "";
}

std::string StoredPackage::Hash() const { return Preferences::GetString(hashKey); }

bool StoredPackage::IsCached() const { return Packages::IsCached(Address(), Hash()); }

void StoredPackage::Store(std::string_view address, std::string_view hash) const {
  Preferences::SetString(addressKey, address);
  Preferences::SetString(hashKey, hash);
}

void StoredPackage::Fetch(std::string address, std::string hash, Packages::Report report) const {
  auto store = [stored = *this, address, hash, report = std::move(report)](float progress,
                                                                           const PackageRef& package) {
    if (progress >= 1 && package) {
      stored.Store(address, hash);
      Preferences::Save();
    }
    report(progress, package);
  };
  AssetBundleManager::Instance().DownloadBundle(std::move(address), std::move(hash), std::move(store));
}

void StoredPackage::Load(std::function<void(const PackageRef&)> onLoaded) const {
  if (!IsCached()) return onLoaded(nullptr);
  Packages::DropOtherVersions(Address(), Hash());
  AssetBundleManager::Instance().DownloadBundle(
      Address(), Hash(), [onLoaded = std::move(onLoaded)](float progress, const PackageRef& package) {
        if (progress >= 1) onLoaded(package);
      });
}

}  // namespace tilenook
