#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/routine/routine.h"
#include "engine/storage/package.h"

// Decides which content packages are read and when: the start-up tables, the data packages that extend
// them, and the fonts. Every callback here may be left out.
namespace tilenook::ContentLoader {

// The start-up step: applies the data folder's packages on the "Amazon" target, then loads the five tables.
Routine LoadDataResourcesCor(std::function<void(bool)> onComplete = {});

// Fetches the content server's manifest and applies its data packages. `onStartDownload` always comes, with
// how often Core's OnABDataFinishDownloadEvent will follow: 0 when there is no manifest to be had, and on
// the "Amazon" target, whose packages start-up has applied already.
void DownloadAssetBundleData(std::function<void(int)> onStartDownload);

// Loads only the manifest again. `onComplete` runs on success alone.
void ReFetchAssetBundleManifest(Action onComplete = {});

// Fetches and applies every data package of the loaded manifest, side by side. One that fails counts as
// finished and leaves the old data. `onCompleteStatus` tells whether there were any and all arrived.
void FetchAssetBundleData(std::function<void(int)> onStartDownload,
                          std::function<void(bool)> onCompleteStatus);

// Hands a data package's texts to their tables, and remembers the package for later starts.
void LoadBundleData(std::string_view url, std::string_view hash, const Package& package);

// Hands over a package's name and sprites on the next frame. The sprites outlive the package.
Routine LoadSpriteAssetFromBundle(
    PackageRef package, std::function<void(const std::string&, const std::vector<SpriteRef>&)> onComplete);

// Delivers the font package, or none, exactly once. With `checkOnly` a first download is never started.
void CheckAndDownloadFontAssets(std::function<void(const PackageRef&)> onComplete,
                                std::function<void(float)> onProgressChanged, bool checkOnly);

// Whether this build takes its packages from the content server, and not from the data folder.
bool UsesContentServer();
// Where this build takes a package from. Empty when that is a server and none is set.
std::string PackageAddress(std::string_view name);

}  // namespace tilenook::ContentLoader
