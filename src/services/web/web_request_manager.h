#pragma once

#include <string>
#include <string_view>

#include "frame/singleton.h"

namespace tilenook {

// The game's one web component. It forms the addresses of content packages.
class WebRequestManager : public Singleton<WebRequestManager> {
 public:
  // This platform's folder on the content server, or its test folder for testers. Both functions give an
  // empty text when the build has no server.
  static std::string GetAssetBundleUriVPS();
  static std::string GetAssetBundleDownloadUriVPS(std::string_view assetbundleName);
};

}  // namespace tilenook
