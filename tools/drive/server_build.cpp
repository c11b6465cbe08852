/*
 * Makes a variant of the built data folder without copying it: each entry is first linked, then
 * two JSON files are replaced by changed copies, so the original data stays as it was.
 */
#include "drive/server_build.h"

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"

namespace tilenook {

void LinkDataFolder(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder())) {
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
}

void MakeServerBuild(const std::string& folder, const std::string& serverUrl) {
  // The links have to exist first, because each change reads the file through its link.
  LinkDataFolder(folder);
  const auto change = [&](const std::string& file, const char* key, const std::string& value) {
    Json json = ParseJson(Files::Read(folder + "/" + file).value());
    json[key] = value;
    Files::WriteAtomically(folder + "/" + file, PrintJson(json));  // replaces the link, not what it points to
  };
  change("Details.txt", "targetPlatform", "GooglePlay");
  change("Settings.json", "contentServer", serverUrl);
}

}  // namespace tilenook
