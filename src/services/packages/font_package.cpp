// The package of fonts for the languages whose letters the shipped fonts lack.
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "frame/settings.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "services/packages/stored_package.h"

namespace tilenook::ContentLoader {
namespace {

constexpr std::string_view kFontPackage = "font";

struct Delivery {
  void Nothing() const {
    Invoke(onComplete, nullptr);
    Invoke(onProgressChanged, 1.0f);
  }

  void Load(const std::string& address, const std::string& hash) const {
    AssetBundleManager::Instance().DownloadBundle(address, hash,
                                                  [*this](float progress, const PackageRef& package) {
                                                    Invoke(onProgressChanged, progress);
                                                    if (progress < 1) return;
                                                    if (package) Log::Info("[FONT] Download Complete");
                                                    Invoke(onComplete, package);
                                                  });
  }

  // Remembered before it has arrived, so that the next start tries again after a failure.
  void LoadAndRemember(const std::string& address, const std::string& hash) const {
    Load(address, hash);
    StoredPackage(kFontPackage).Store(address, hash);
    Preferences::Save();
  }

  std::function<void(const PackageRef&)> onComplete;
  std::function<void(float)> onProgressChanged;
};

void DownloadFirst(const Delivery& delivery) {
  if (!UsesContentServer()) return delivery.LoadAndRemember(GetBundleLocalPath(kFontPackage), "");

  Log::Info("[FONT] Check Manifest");
  const AssetBundleManager& packages = AssetBundleManager::Instance();
  if (!packages.Manifest()) {
    ReFetchAssetBundleManifest();
    return delivery.Nothing();
  }
  Log::Info("[FONT] Get URL");
  const std::string address = PackageAddress(kFontPackage);
  const std::string hash = packages.ManifestHash(kFontPackage);
  if (address.empty() || hash.empty()) {
    Log::Info("[FONT] Fail Get URL");
    return Invoke(delivery.onComplete, nullptr);
  }
  Log::Info("[FONT] Download");
  delivery.LoadAndRemember(address, hash);
}

void Refresh(const StoredPackage& stored, const Delivery& delivery) {
  if (UsesContentServer()) {
    Log::Info("[FONT] Check Manifest");
    const std::string newest = AssetBundleManager::Instance().ManifestHash(kFontPackage);
    if (!newest.empty() && newest != stored.Hash()) {
      Log::Info("[FONT] Re-Download");
      return delivery.LoadAndRemember(stored.Address(), newest);
    }
  }
  Log::Info("[FONT] No Need to Download");
  if (Settings::extensionFontLoaded) {
    Log::Info("[FONT] Has Loaded");
    return delivery.Nothing();
  }
  Log::Info("[FONT] Get Local");
  delivery.Load(stored.Address(), stored.Hash());
}

}  // namespace

void CheckAndDownloadFontAssets(std::function<void(const PackageRef&)> onComplete,
                                std::function<void(float)> onProgressChanged, bool checkOnly) {
  const Delivery delivery{std::move(onComplete), std::move(onProgressChanged)};
  const StoredPackage stored(kFontPackage);
  if (!stored.Address().empty()) {
    Log::Info("[FONT] Has Download Previously");
    return Refresh(stored, delivery);
  }
  Log::Info("[FONT] Never Download");
  if (checkOnly) return delivery.Nothing();
  DownloadFirst(delivery);
}

}  // namespace tilenook::ContentLoader
