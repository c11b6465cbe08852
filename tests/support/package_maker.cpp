#include "support/package_maker.h"

#include <zip.h>

#include "engine/storage/files.h"
#include "engine/storage/package_manifest.h"
#include "support/temp_folder.h"

namespace tilenook {

std::string MakeZip(const NamedBytes& entries) {
  const TempFolder folder;
  const std::string path = folder.Path() + "/zip";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(zip);
  return Files::Read(path).value();
}

std::string MakePackage(NamedBytes files) {
  std::string list;
  for (const auto& [name, bytes] : files) list += name + "\n";
  files.emplace_back("asset_list", list);
  return MakeZip(files);
}

std::string MakeManifest(const NamedBytes& packages) {
  std::string text;
  for (const auto& [name, bytes] : packages) text += name + " " + PackageHashOf(bytes) + "\n";
  return MakePackage({{"assetbundlemanifest.txt", text}});
}

}  // namespace tilenook
