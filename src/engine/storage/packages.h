#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/storage/package.h"

// Loads packages by address and version hash, and keeps the downloaded ones in the home folder.
//
// An address is a web address or a LocalPath. Of a path only the package's name counts: it is always read
// from the present data folder, so a stored path still works after the install has moved, and none can
// lead elsewhere.
namespace tilenook::Packages {

using Report = std::function<void(float progress, PackageRef package)>;

std::string LocalPath(std::string_view name);
bool IsWebAddress(std::string_view address);

struct Options {
  // Bounds the package both as it travels and unpacked. One beyond it is refused before it is unpacked.
  size_t maxBytes;
  // Whether a redirect may lead only to the same server; for a package that no hash vouches for.
  bool staysOnServer = false;
};

// Reports a progress below 1 on every frame that it waits for the network; then exactly once 1, with the
// package or, after logging why, without. What needs no network arrives inside the starting call. Content
// that does not match the hash is refused. With an empty hash the package is fetched afresh, unchecked, and
// is not kept.
Routine Load(std::string address, std::string hash, Report report, Options options);

// Whether that version loads without the network: it was downloaded, or it is the one in the data folder.
bool IsCached(std::string_view address, std::string_view hash);
void DropOtherVersions(std::string_view address, std::string_view hash);

}  // namespace tilenook::Packages
