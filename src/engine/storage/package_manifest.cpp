/*
 * Turns the text of a package into a checked list of names and versions, and holds the rules for
 * both. Reading stops at the first bad line and gives no partial list, so each entry of a list
 * that was read has a plain, unique name and a full hash. HashOf relies on this when it answers an
 * unlisted name with an empty string.
 */
#include "engine/storage/package_manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/storage/encoding.h"
#include "engine/storage/package.h"

namespace tilenook {
namespace {

constexpr size_t kHashDigits = 32;
constexpr size_t kMaxPackages = 4096;

bool IsBetween(char c, char first, char last) { return c >= first && c <= last; }

std::nullopt_t Refuse(std::string& fault, std::string reason) {
  fault = std::move(reason);
  return std::nullopt;
}

}  // namespace

bool IsPackageName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return IsBetween(c, 'a', 'z') || IsBetween(c, 'A', 'Z') || IsBetween(c, '0', '9') || c == '_';
  });
}

std::string PackageHashOf(std::string_view bytes) { return ToHex(Sha256(bytes)).substr(0, kHashDigits); }

bool IsPackageHash(std::string_view text) {
  return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<PackageManifest> PackageManifest::Read(const Package& package, std::string& fault) {
  const std::string* text = package.FindText("assetbundlemanifest");
  if (!text) return Refuse(fault, "it holds no list of packages");
  // Checked before the loop, because each line's name is searched for among the entries before it,
  // so the work grows with the square of the lines.
  if (static_cast<size_t>(std::count(text->begin(), text->end(), '\n')) > kMaxPackages) {
    return Refuse(fault, "it lists too many packages");
  }
  PackageManifest manifest;
  int lineNumber = 0;
  for (const std::string& line : Split(*text, "\n")) {
    ++lineNumber;
    if (line.empty()) continue;
    const size_t blank = line.find(' ');
    // Without a blank the whole line is the name and the hash is empty; with two blanks before the
    // digits, the hash starts with a blank and has 33 characters. The check below refuses both.
    Entry entry{line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)};
    if (!IsPackageName(entry.name) || !IsPackageHash(entry.hash)) {
      return Refuse(fault, fmt::format("line {} is not a plain name, a blank and a version", lineNumber));
    }
    if (!manifest.HashOf(entry.name).empty()) {
      return Refuse(fault, fmt::format("line {} names {} a second time", lineNumber, entry.name));
    }
    manifest.entries.push_back(std::move(entry));
  }
  return manifest;
}

std::string PackageManifest::HashOf(std::string_view name) const {
  for (const Entry& entry : entries) {
    if (entry.name == name) return entry.hash;
  }
  return {};
}

}  // namespace tilenook
