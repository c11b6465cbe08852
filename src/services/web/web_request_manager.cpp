#include "services/web/web_request_manager.h"

#include "engine/core/strings.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/packages/asset_bundle_manager.h"

namespace tilenook {
namespace {

bool IsTestMode() {
  if (Core::isDebugBuild || Settings::cheatActivate) return true;
  return !Settings::testWord.empty() &&
         ContainsText(SaveManager::publicData().playerName, Settings::testWord);
}

}  // namespace

std::string WebRequestManager::GetAssetBundleUriVPS() {
  if (Settings::contentServer.empty()) return "";
  return Settings::contentServer + AssetBundleManager::GetPlatformName() + (IsTestMode() ? "Test/" : "/");
}

std::string WebRequestManager::GetAssetBundleDownloadUriVPS(std::string_view assetbundleName) {
  std::string folder = GetAssetBundleUriVPS();
  return folder.empty() || !IsPackageName(assetbundleName) ? "" : folder.append(assetbundleName);
}

}  // namespace tilenook
