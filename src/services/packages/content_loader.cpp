#include "services/packages/content_loader.h"

#include <fmt/format.h>

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/routine/completion.h"
#include "frame/core.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/web/web_request_manager.h"

namespace tilenook::ContentLoader {
namespace {

constexpr std::string_view kLocalManifest = "Android";
constexpr std::string_view kDataPackageMark = "data";

bool HasLocalManifest() { return Settings::targetPlatform == TargetPlatform::Amazon; }

// A server's manifest would name versions that the data folder does not hold, so a build with a manifest
// of its own never asks for one.
void LoadManifest(std::function<void(bool)> onComplete) {
  std::string address =
      HasLocalManifest()
          ? GetBundleLocalPath(kLocalManifest)
          : WebRequestManager::GetAssetBundleDownloadUriVPS(AssetBundleManager::GetPlatformName());
  if (address.empty()) return onComplete(false);
  AssetBundleManager::Instance().Init(std::move(address), std::move(onComplete));
}

template <typename Table>
Routine TableLoaded() {
  const Completion loaded;
  Table::Instance().Init(loaded.Callback());
  co_await loaded;
}

Routine ApplyLocalPackages() {
  const Completion applied;
  LoadManifest([onComplete = applied.Callback()](bool loaded) {
    if (!loaded) return onComplete();
    FetchAssetBundleData({}, [onComplete](bool /*allArrived*/) { onComplete(); });
  });
  co_await applied;
}

std::vector<PackageManifest::Entry> DataPackages() {
  const PackageManifest* manifest = AssetBundleManager::Instance().Manifest();
  auto entries = manifest ? manifest->entries : std::vector<PackageManifest::Entry>();
  std::erase_if(entries, [](const auto& entry) { return !ContainsText(entry.name, kDataPackageMark); });
  return entries;
}

void FetchDataPackage(const PackageManifest::Entry& entry, const std::function<void(bool)>& onFinished) {
  const std::string address = PackageAddress(entry.name);
  if (address.empty()) return onFinished(false);
  AssetBundleManager::Instance().DownloadBundle(
      address, entry.hash,
      [address, hash = entry.hash, onFinished](float progress, const PackageRef& package) {
        if (progress < 1) return;
        const bool applied = package && RunGuarded([&] { LoadBundleData(address, hash, *package); });
        if (applied && UsesContentServer()) Log::Info("[Core] OnABDownloadFinish, uri = " + address);
        onFinished(applied);
      });
}

}  // namespace

bool UsesContentServer() { return Settings::targetPlatform == TargetPlatform::GooglePlay; }

std::string PackageAddress(std::string_view name) {
  return UsesContentServer() ? WebRequestManager::GetAssetBundleDownloadUriVPS(name)
                             : GetBundleLocalPath(name);
}

Routine LoadDataResourcesCor(std::function<void(bool)> onComplete) {
  if (HasLocalManifest()) co_await ApplyLocalPackages();
  co_await TableLoaded<DialogueData>();
  co_await TableLoaded<DialogueEventData>();
  co_await TableLoaded<ClientRoomData>();
  co_await TableLoaded<DecorData>();
  co_await TableLoaded<PrestigeRewardData>();
  Invoke(onComplete, true);
}

void DownloadAssetBundleData(std::function<void(int)> onStartDownload) {
  if (HasLocalManifest()) return Invoke(onStartDownload, 0);
  LoadManifest([onStartDownload = std::move(onStartDownload)](bool loaded) {
    if (!loaded) return Invoke(onStartDownload, 0);
    FetchAssetBundleData(onStartDownload, {});
  });
}

void ReFetchAssetBundleManifest(Action onComplete) {
  LoadManifest([onComplete = std::move(onComplete)](bool loaded) {
    Log::Info(fmt::format("[Re-Fetch Manifest] Result : {}", loaded ? "True" : "False"));
    if (loaded) Invoke(onComplete);
  });
}

void FetchAssetBundleData(std::function<void(int)> onStartDownload,
                          std::function<void(bool)> onCompleteStatus) {
  const auto packages = DataPackages();
  Invoke(onStartDownload, Count(packages));
  if (packages.empty()) return Invoke(onCompleteStatus, false);

  struct Tally {
    int pending;
    bool allArrived;
  };
  const auto tally = std::make_shared<Tally>(Tally{Count(packages), true});
  const auto countOne = [tally, onCompleteStatus = std::move(onCompleteStatus)](bool applied) {
    tally->allArrived &= applied;
    Core::Instance().OnABDataFinishDownloadEvent.Raise();
    if (--tally->pending == 0) Invoke(onCompleteStatus, tally->allArrived);
  };
  for (const PackageManifest::Entry& package : packages) FetchDataPackage(package, countOne);
}

Routine LoadSpriteAssetFromBundle(
    PackageRef package, std::function<void(const std::string&, const std::vector<SpriteRef>&)> onComplete) {
  co_await NextFrame();
  Invoke(onComplete, package->name, package->sprites);
}

}  // namespace tilenook::ContentLoader
