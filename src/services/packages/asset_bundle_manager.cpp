/*
 * Loads the package manifest and single packages, giving each load a limit in bytes. Init starts
 * LoadManifest as a routine that can wait across frames, and ManifestHash answers from the
 * manifest it leaves behind. CacheBundle goes through DownloadBundle, but reports a package's name
 * in place of the package.
 */
#include "services/packages/asset_bundle_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"

namespace tilenook {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPlatformNames[] = {
    {"Mac OS X", "StandaloneOSX"}, {"Windows", "StandaloneWindows"}, {"iOS", "iOS"},   {"Android", "Android"},
    {"Linux", "StandaloneLinux"},  {"Emscripten", "WebGL"},          {"tvOS", "tvOS"},
};

// The largest shipped package, a room's pictures, unpacks to about 6 MB; data and levels to well under one.
// Nothing is streamed, so each is held whole, packed and unpacked.
constexpr size_t kMostBytesOfSmallPackage = 4 << 20;
// A shift by 20 multiplies by 1,048,576, so the limits are 4 MB and 32 MB.
constexpr size_t kMostBytesOfLargePackage = 32 << 20;

// Rooms' pictures and the fonts are the large kinds; "client_data" and "decor_data_3" are data.
size_t MostBytesOf(std::string_view address) {
  // The last segment alone decides, so a folder called "data" earlier in the address does not make
  // a package small.
  const std::string_view name = LastSegment(address);
  const bool isLarge = !ContainsText(name, "data") &&
                       (name == "font" || name.starts_with("client_") || name.starts_with("decor_"));
  return isLarge ? kMostBytesOfLargePackage : kMostBytesOfSmallPackage;
}

}  // namespace

std::string AssetBundleManager::GetPlatformName() {
  std::string platform = Device::Platform();
  for (const auto& [known, name] : kPlatformNames) {
    if (platform == known) return std::string(name);
  }
  // A platform that is not in the table keeps its own name.
  Log::Info("Unknown BuildTarget: Using Default Enum Name: " + platform);
  return platform;
}

void AssetBundleManager::Init(std::string manifestUri, std::function<void(bool)> onComplete) {
  StartRoutine(LoadManifest(std::move(manifestUri), std::move(onComplete)));
}

// A second call waits, a frame at a time, until the first has finished, so manifests load one by
// one. The parameters are taken by value because the routine can outlive the call that started it.
Routine AssetBundleManager::LoadManifest(std::string manifestUri, std::function<void(bool)> onComplete) {
  while (fetching) co_await NextFrame();
  fetching = true;
  std::optional<PackageManifest> fetched;
  // This is the reason logged when no package arrives, as Read is then not called.
  std::string fault = "it did not arrive";
  // No hash vouches for the manifest, so only its own server may answer for it.
  co_await Packages::Load(manifestUri, "",
                          [&](float /*progress*/, const PackageRef& package) {
                            // A report without a package, such as one of progress alone, is passed
                            // over.
                            if (package) fetched = PackageManifest::Read(*package, fault);
                          },
                          {.maxBytes = kMostBytesOfSmallPackage, .staysOnServer = true});
  // Cleared before onComplete runs, so a new Init started from there need not wait for this one.
  fetching = false;

  if (!fetched) {
    // A manifest loaded earlier stays in use after a failure, and so does the stored address.
    Log::Warning(
        fmt::format("Asset Bundle Init Manifest error : no readable manifest at {}: {}", manifestUri, fault));
    onComplete(false);
    co_return;
  }
  // In place before onComplete runs, so the callback can already ask for hashes.
  manifest = std::move(fetched);
  Preferences::SetString("manifest", manifestUri);
  onComplete(true);
}

std::string AssetBundleManager::ManifestHash(std::string_view package) const {
  return manifest ? manifest->HashOf(package) : "";
}

void AssetBundleManager::DownloadBundle(std::string uri, std::string hash, Packages::Report onComplete) {
  // With an empty address nothing is loaded and onComplete is not called.
  if (uri.empty()) return;
  // Worked out first, because the call below moves the address away.
  const size_t maxBytes = MostBytesOf(uri);
  StartRoutine(
      Packages::Load(std::move(uri), std::move(hash), std::move(onComplete), {.maxBytes = maxBytes}));
}

void AssetBundleManager::CacheBundle(std::string uri, std::string hash,
                                     std::function<void(float, const std::string&)> onComplete) {
  DownloadBundle(std::move(uri), std::move(hash),
                 [report = std::move(onComplete)](float progress, const PackageRef& package) {
                   // The name stays empty until a report brings the package.
                   report(progress, package ? package->name : "");
                 });
}

std::string GetBundleLocalPath(std::string_view bundleName) {
  std::string path = Packages::LocalPath(bundleName);
  Log::Info(path);
  return path;
}

}  // namespace tilenook
