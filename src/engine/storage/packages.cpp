#include "engine/storage/packages.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/package_manifest.h"

namespace tilenook::Packages {
namespace {

// A progress of 1 is kept for the final report.
constexpr float kAlmostDone = 0.99f;

std::string CacheFolder(std::string_view address) {
  return fmt::format("{}/packages/{}", Device::HomeFolder(), PackageHashOf(address));
}

// Where that version would be on this device; empty when the address or the hash is not well formed.
std::string FileOf(std::string_view address, std::string_view hash) {
  if (IsWebAddress(address))
    return IsPackageHash(hash) ? fmt::format("{}/{}", CacheFolder(address), hash) : "";
  return IsPackageName(LastSegment(address)) ? LocalPath(LastSegment(address)) : "";
}

// The data folder is read-only, so each of its packages is hashed once.
const std::string& ShippedHash(const std::string& file) {
  static std::map<std::string, std::string> hashes;
  const auto [entry, isNew] = hashes.try_emplace(file);
  if (const auto bytes = isNew ? Files::Read(file) : std::nullopt) entry->second = PackageHashOf(*bytes);
  return entry->second;
}

PackageRef Refuse(std::string_view address, std::string_view reason) {
  Log::Warning(fmt::format("Cannot load the package {}: {}", address, reason));
  return nullptr;
}

// `file` is where the bytes were read from, if anywhere.
PackageRef Open(std::string_view address, std::string_view hash, std::string_view bytes, size_t maxBytes,
                const std::string& file = "") {
  if (!hash.empty() && PackageHashOf(bytes) != hash) return Refuse(address, "it is not the expected version");
  try {
    return Package::FromBytes(LastSegment(address), bytes, maxBytes, file);
  } catch (const std::exception& error) {
    return Refuse(address, error.what());
  }
}

// A package on the disk is mapped rather than read, as it is read once through for its hash and then only in
// parts: that brings in a sixteenth of the pages one at a time.
PackageRef OpenShipped(std::string_view address, std::string_view hash, size_t maxBytes) {
  const std::string file = FileOf(address, hash);
  const auto bytes = Files::Map(file);
  return bytes ? Open(address, hash, bytes->View(), maxBytes, file) : Refuse(address, "no such file");
}

// A copy that has gone bad is removed, so that it is downloaded again.
PackageRef OpenCached(std::string_view address, std::string_view hash, size_t maxBytes) {
  const std::string file = FileOf(address, hash);
  const auto bytes = Files::Map(file);
  if (!bytes) return nullptr;
  PackageRef package = Open(address, hash, bytes->View(), maxBytes, file);
  if (!package) Files::Delete(file);
  return package;
}

PackageRef OpenDownloaded(std::string_view address, std::string_view hash, const HttpResponse& response,
                          size_t maxBytes) {
  if (!response.IsSuccess()) return Refuse(address, response.error);
  PackageRef package = Open(address, hash, response.body, maxBytes);
  // A copy that a power cut damaged fails its hash and is fetched again, so the disk need not keep it at
  // once, and the frame does not wait for it, once for each of what may be thousands of packages. What the
  // package made stored comes after it, on the same thread.
  if (package && !hash.empty()) Files::WriteCheckedInBackground(FileOf(address, hash), response.body);
  return package;
}

}  // namespace

std::string LocalPath(std::string_view name) {
  return fmt::format("{}/AssetBundles/{}", Device::DataFolder(), name);
}

bool IsWebAddress(std::string_view address) { return ContainsText(address, "://"); }

Routine Load(std::string address, std::string hash, Report report, Options options) {
  // A listener that throws must not cost the others their final report.
  const auto reportProgress = [&](float progress) { RunGuarded([&] { report(progress, nullptr); }); };
  const bool isRemote = IsWebAddress(address);
  const size_t maxBytes = options.maxBytes;
  PackageRef package = isRemote ? OpenCached(address, hash, maxBytes) : OpenShipped(address, hash, maxBytes);
  if (isRemote && !package) {
    HttpTransfer transfer({.url = address, .maxBytes = maxBytes, .staysOnServer = options.staysOnServer});
    while (!transfer.Poll()) {
      reportProgress(std::min(transfer.Progress(), kAlmostDone));
      co_await NextFrame();
    }
    package = OpenDownloaded(address, hash, transfer.Response(), maxBytes);
  }
  report(1, std::move(package));
}

bool IsCached(std::string_view address, std::string_view hash) {
  const std::string file = FileOf(address, hash);
  return Files::Exists(file) && (IsWebAddress(address) || ShippedHash(file) == hash);
}

void DropOtherVersions(std::string_view address, std::string_view hash) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(address), ignored)) {
    if (entry.path().filename() != hash) Files::Delete(entry.path());
  }
}

}  // namespace tilenook::Packages
