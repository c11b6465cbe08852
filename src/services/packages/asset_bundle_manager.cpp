#include "services/packages/asset_bundle_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"

namespace tilenook {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPlatformNames[] = {
    {"Mac OS X", "StandaloneOSX"}, {"Windows", "StandaloneWindows"}, {"iOS", "iOS"},   {"Android", "Android"},
    {"Linux", "StandaloneLinux"},  {"Emscripten", "WebGL"},          {"tvOS", "tvOS"},
};

}  // namespace

std::string AssetBundleManager::GetPlatformName() {
  std::string platform = Device::Platform();
  for (const auto& [known, name] : kPlatformNames) {
    if (platform == known) return std::string(name);
  }
  Log::Info("Unknown BuildTarget: Using Default Enum Name: " + platform);
  return platform;
}

void AssetBundleManager::Init(std::string manifestUri, std::function<void(bool)> onComplete) {
  StartRoutine(LoadManifest(std::move(manifestUri), std::move(onComplete)));
}

Routine AssetBundleManager::LoadManifest(std::string manifestUri, std::function<void(bool)> onComplete) {
  while (fetching) co_await NextFrame();
  fetching = true;
  std::optional<PackageManifest> fetched;
  co_await Packages::Load(manifestUri, "", [&fetched](float /*progress*/, const PackageRef& package) {
    if (package) fetched = PackageManifest::Read(*package);
  });
  fetching = false;

  if (!fetched) {
    Log::Warning("Asset Bundle Init Manifest error : no readable manifest at " + manifestUri);
    onComplete(false);
    co_return;
  }
  manifest = std::move(fetched);
  Preferences::SetString("manifest", manifestUri);
  onComplete(true);
}

std::string AssetBundleManager::ManifestHash(std::string_view package) const {
  return manifest ? manifest->HashOf(package) : "";
}

void AssetBundleManager::DownloadBundle(std::string uri, std::string hash, Packages::Report onComplete) {
  if (!uri.empty()) StartRoutine(Packages::Load(std::move(uri), std::move(hash), std::move(onComplete)));
}

void AssetBundleManager::CacheBundle(std::string uri, std::string hash,
                                     std::function<void(float, const std::string&)> onComplete) {
  DownloadBundle(std::move(uri), std::move(hash),
                 [report = std::move(onComplete)](float progress, const PackageRef& package) {
                   report(progress, package ? package->name : "");
                 });
}

std::string GetBundleLocalPath(std::string_view bundleName) {
  std::string path = Packages::LocalPath(bundleName);
  Log::Info(path);
  return path;
}

}  // namespace tilenook
