// The whole game, built for the content server, against servers that let it down.
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "support/loopback_server.h"
#include "support/package_maker.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

// The built data folder, with one member changed in each of its two configuration files.
void MakeServerBuild(const std::string& folder, const std::string& serverUrl) {
  for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder())) {
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
  const auto change = [&](const std::string& file, const char* key, const std::string& value) {
    Json json = ParseJson(Files::Read(folder + "/" + file).value());
    json[key] = value;
    Files::WriteAtomically(folder + "/" + file, PrintJson(json));  // replaces the link, not what it points to
  };
  change("Details.txt", "targetPlatform", "GooglePlay");
  change("Settings.json", "contentServer", serverUrl);
}

class BadServerTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(BadServerTest, TheTitleStillAppears) {
  const auto [package, fault] = GetParam();
  const std::string path = "StandaloneLinux/" + package;
  LoopbackServer server;
  server.Serve("StandaloneLinux/StandaloneLinux", MakeManifest({{"client_data", MakePackage({})}}));
  if (fault == "Stalls") server.Stall(path);
  if (fault == "IsMissing") server.Serve(path, "", 404);
  if (fault == "IsAWebPage") server.Serve(path, "<html>Sign in to this network</html>");
  HttpTransfer::SetPatience(1);

  const TempFolder data;
  MakeServerBuild(data.Path(), server.Url());
  Driver driver({.data = data.Path()});
  driver.Do("until TitleScene");
  EXPECT_THAT(server.Requests(),
              testing::Contains(testing::Field(&LoopbackServer::Request::target, "/" + path)));
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         testing::Combine(testing::Values("StandaloneLinux", "client_data"),
                                          testing::Values("Stalls", "IsMissing", "IsAWebPage")),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

}  // namespace
}  // namespace tilenook
