#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/package_manifest.h"
#include "engine/storage/packages.h"
#include "frame/singleton.h"

namespace tilenook {

// Where every content package is fetched through. It keeps the manifest, and runs downloads on a node that
// outlives scenes: wrap a callback that captures a window or a scene's component in IfAlive.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  // The name of this platform's folder on the content server, and of the manifest in it.
  static std::string GetPlatformName();

  // Fetches the manifest afresh, after any load that is still running. One that cannot be fetched or read
  // reports false and leaves the old one.
  void Init(std::string manifestUri, std::function<void(bool)> onComplete);

  // Null until a manifest has been loaded.
  const PackageManifest* Manifest() const { return manifest ? &*manifest : nullptr; }
  // Empty without a manifest, or for a package that it does not list.
  std::string ManifestHash(std::string_view package) const;

  // Reports progress below 1 and then, exactly once, 1 with the package, or without it after a failure.
  // An empty address reports nothing at all.
  void DownloadBundle(std::string uri, std::string hash, Packages::Report onComplete);
  // The same download, only to fill the cache: it reports the package's name, which is empty until it has
  // come.
  void CacheBundle(std::string uri, std::string hash,
                   std::function<void(float, const std::string&)> onComplete);

 private:
  Routine LoadManifest(std::string manifestUri, std::function<void(bool)> onComplete);

  std::optional<PackageManifest> manifest;
  bool fetching = false;
};

// The address of a package in the data folder.
std::string GetBundleLocalPath(std::string_view bundleName);

}  // namespace tilenook
