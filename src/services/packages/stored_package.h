#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/packages.h"

namespace tilenook {

// The two preferences, address and version hash, through which a package that was fetched once is found
// again without the network.
class StoredPackage {
 public:
  // The keys "<kind>" and "<kind>_hash".
  explicit StoredPackage(std::string_view kind);
  // The keys "<kind>_<room>" and "<kind>_hash_<room>".
  StoredPackage(std::string_view kind, int room);

  // Empty when none is stored, or when it lies neither on the configured server nor in the data folder.
  std::string Address() const;
  std::string Hash() const;
  bool IsCached() const;

  // Does not write the preferences to disk.
  void Store(std::string_view address, std::string_view hash) const;
  // Downloads that version, stores it once it has arrived (not before: a failed update must not disown the
  // version that is cached), and reports as the download does.
  void Fetch(std::string address, std::string hash, Packages::Report report) const;

  // Loads the cached version and drops all others. Calls back once: at once and without a package when
  // nothing is cached, else on a later frame.
  void Load(std::function<void(const PackageRef&)> onLoaded) const;

 private:
  std::string addressKey;
  std::string hashKey;
};

}  // namespace tilenook
