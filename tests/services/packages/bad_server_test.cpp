// The whole game, built for the content server, against servers that let it down.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/server_build.h"
#include "engine/net/http.h"
#include "support/loopback_server.h"
#include "support/package_maker.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

class BadServerTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(BadServerTest, TheTitleStillAppears) {
  const auto [package, fault] = GetParam();
  // With StandaloneLinux as the package, this is the path of the manifest itself. The faults are
  // therefore set after the manifest is served, which would otherwise replace them.
  const std::string path = "StandaloneLinux/" + package;
  LoopbackServer server;
  server.Serve("StandaloneLinux/StandaloneLinux", MakeManifest({{"client_data", MakePackage({})}}));
  if (fault == "Stalls") server.Stall(path);
  if (fault == "IsMissing") server.Serve(path, "", 404);
  if (fault == "IsAWebPage") server.Serve(path, "<html>Sign in to this network</html>");
  HttpTransfer::SetPatience(1);

  // Declared before the driver, so that the folder outlives the game that uses it.
  const TempFolder data;
  MakeServerBuild(data.Path(), server.Url());
  Driver driver({.data = data.Path()});
  driver.Do("until TitleScene");
  // Shows that the game did ask for the failing package; otherwise the title could appear without
  // the fault ever being met.
  EXPECT_THAT(server.Requests(),
              testing::Contains(testing::Field(&LoopbackServer::Request::target, "/" + path)));
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         testing::Combine(testing::Values("StandaloneLinux", "client_data"),
                                          testing::Values("Stalls", "IsMissing", "IsAWebPage")),
                         [](const auto& test) { return std::get<0>(test.param) + std::get<1>(test.param); });

}  // namespace
}  // namespace tilenook
