/*
 * Builds zip files in memory in three layers: a manifest is a package with one text file, and a
 * package is a zip with a list of its files added.
 */
#include "support/package_maker.h"

#include <zip.h>

#include "engine/storage/package_manifest.h"

namespace tilenook {

std::string MakeZip(const NamedBytes& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // Closing or discarding the archive drops one reference; this second one keeps the bytes
  // readable afterwards.
  zip_source_keep(memory);
  zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The bytes are not copied and are read in zip_close, so `entries` must live until then.
    zip_source_t* entry = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (zip_file_add(zip, name.c_str(), entry, 0) < 0) zip_source_free(entry);
  }
  if (zip_close(zip) != 0) zip_discard(zip);

  zip_stat_t stat{};
  zip_source_stat(memory, &stat);
  std::string file(stat.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, file.data(), file.size());
  zip_source_free(memory);
  return file;
}

std::string MakePackage(NamedBytes files) {
  std::string list;
  for (const auto& [name, bytes] : files) list += name + "\n";
  // Added after the loop, so the list does not name itself.
  files.emplace_back("asset_list", list);
  return MakeZip(files);
}

std::string MakeManifest(const NamedBytes& packages) {
  std::string text;
  for (const auto& [name, bytes] : packages) text += name + " " + PackageHashOf(bytes) + "\n";
  return MakePackage({{"assetbundlemanifest.txt", text}});
}

}  // namespace tilenook
