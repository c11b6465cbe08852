#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

struct Package;

// Only letters, digits and "_": a name is appended to addresses and folders.
bool IsPackageName(std::string_view name);
// A package's version: the first 128 bits of its SHA-256, as 32 lower-case hexadecimal digits.
std::string PackageHashOf(std::string_view bytes);
bool IsPackageHash(std::string_view text);

// The list of all packages with their versions. It travels as a package itself.
struct PackageManifest {
  struct Entry {
    std::string name;
    std::string hash;
  };

  // Nothing unless the package holds a manifest whose every line is a new name, a blank and a hash; then
  // `fault` says what is wrong.
  static std::optional<PackageManifest> Read(const Package& package, std::string& fault);

  // Empty for a package that is not listed.
  std::string HashOf(std::string_view name) const;

  std::vector<Entry> entries;
};

}  // namespace tilenook
