/*
 * Reads an event's levels from XML text and fetches the packages that such texts come in.
 * FromPackage finds the text and passes it to Parse, which accepts the levels as a whole or not at
 * all. FetchEventPackage prefers the stored copy when it matches the manifest, and downloads
 * otherwise.
 */
#include "events/common/event_levels.h"

#include <fmt/format.h>

#include <stdexcept>

#include "board/level/level_data.h"
#include "engine/core/log.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "services/packages/stored_package.h"

namespace tilenook {

std::optional<EventLevels> EventLevels::Parse(std::string_view text) {
  try {
    EventLevels levels;
    levels.document = XmlDocument::Parse(text);
    levels.sessions = levels.document.Top().Child("leveling").Children("session");
    if (levels.sessions.empty()) throw std::invalid_argument("There are none");
    // The designs are thrown away here. Parsing them makes a bad level fail now, with a warning,
    // and not when Design is called for it.
    for (const XmlElement session : levels.sessions) LevelData::ParseDesign(session);
    return levels;
  } catch (const std::exception& problem) {
    Log::Warning(std::string("An event's levels cannot be read: ") + problem.what());
    return std::nullopt;
  }
}

std::optional<EventLevels> EventLevels::FromPackage(const PackageRef& package, const std::string& textName) {
  // Its download has said why it failed.
  if (!package) {
    Log::Warning("An event's levels did not arrive");
    return std::nullopt;
  }
  const std::string* text = package->FindText(textName);
  if (!text) {
    Log::Warning(
        fmt::format("An event's levels cannot be read: the package {} lacks {}", package->name, textName));
    return std::nullopt;
  }
  return Parse(*text);
}

LevelDesign EventLevels::Design(int index) const { return LevelData::ParseDesign(sessions.at(index)); }

void FetchEventPackage(std::string name, std::string kind, std::function<void(const PackageRef&)> onLoaded) {
  const AssetBundleManager& packages = AssetBundleManager::Instance();
  if (!packages.Manifest()) {
    // Starts over once a manifest is there. The arguments are captured by copy, since this call
    // has returned by then.
    return ContentLoader::ReFetchAssetBundleManifest([=] { FetchEventPackage(name, kind, onLoaded); });
  }
  const StoredPackage stored(kind);
  const std::string hash = packages.ManifestHash(name);
  // The stored copy must match the manifest's hash and still be in the cache; either one alone is
  // not enough.
  if (stored.Hash() == hash && stored.IsCached()) return stored.Load(std::move(onLoaded));

  const std::string address = ContentLoader::PackageAddress(name);
  if (address.empty() || hash.empty()) {
    Log::Warning("Download Failed!");
    return onLoaded(nullptr);
  }
  stored.Fetch(address, hash, [onLoaded = std::move(onLoaded)](float progress, const PackageRef& package) {
    // Calls below 1 only report progress, and the receiver does not hear of them.
    if (progress >= 1) onLoaded(package);
  });
}

}  // namespace tilenook
