// The whole game, built for the content server, in a process of its own against a server that sends far more
// than any package needs.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "drive/server_build.h"
#include "engine/storage/package_manifest.h"
#include "support/game/drive_program.h"
#include "support/loopback_server.h"
#include "support/package_maker.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

constexpr size_t kMegabyte = 1 << 20;

struct Greed {
  const char* name;
  int packages;
  bool floods;  // or else serves a zip bomb that the manifest vouches for
};

// Unpacks to 250 MB of blanks, which a table would try to read.
std::string ZipBomb() { return MakePackage({{"dialogue_data.json", std::string(250 * kMegabyte, ' ')}}); }

void PrintTo(const Greed& greed, std::ostream* out) { *out << greed.name; }

class GreedyServerTest : public testing::TestWithParam<Greed> {};

TEST_P(GreedyServerTest, TheTitleAndALevelFollowWithinBoundedMemory) {
  const Greed& greed = GetParam();
  LoopbackServer server;
  const std::string bomb = greed.floods ? "" : ZipBomb();
  NamedBytes manifest;
  for (int i = 0; i < greed.packages; ++i) {
    const std::string name = "greedy_data_" + std::to_string(i);
    const std::string path = "StandaloneLinux/" + name;
    manifest.emplace_back(name, bomb);
    if (greed.floods) server.Flood(path, 2048 * kMegabyte);
    if (!greed.floods) server.Serve(path, bomb);
  }
  server.Serve("StandaloneLinux/StandaloneLinux", MakeManifest(manifest));

  const TempFolder data;
  const TempFolder home;
  MakeServerBuild(data.Path(), server.Url());
  const DriveRun run =
      RunDriveProgram({"--data", data.Path(), "--home", home.Path()}, {"until TitleScene 60", "level"});

  ASSERT_EQ(run.exitStatus, 0) << run.log;
#if !__has_feature(address_sanitizer)  // whose own bookkeeping would count too
  constexpr long kMostMegabytes = 400;
  EXPECT_LT(run.peakMegabytes, kMostMegabytes);
#endif
  RecordProperty("peakMegabytes", std::to_string(run.peakMegabytes));
  EXPECT_THAT(run.log, testing::HasSubstr("too large"));
  EXPECT_FALSE(std::filesystem::exists(home.Path() + "/packages")) << "a refused package was kept";
}

INSTANTIATE_TEST_SUITE_P(, GreedyServerTest,
                         testing::Values(Greed{"SixteenPackagesOfTwoGigabytes", 16, true},
                                         Greed{"FourZipBombs", 4, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Each package once cost a frame or more, and the title waits for them all.
// Under the sanitiser or an emulator every frame is several times slower: there the title only has to come.
#if __has_feature(address_sanitizer) || defined(TESTS_RUN_EMULATED)
constexpr const char* kUntilTheTitle = "until TitleScene 60";
#else
constexpr const char* kUntilTheTitle = "until TitleScene 2";
#endif

TEST(ManyPackagesTest, TheTitleComesWithinTwoSecondsWhateverTheManifestHolds) {
  constexpr int kPackages = 4096;
  LoopbackServer server;
  const std::string empty = MakePackage({});
  NamedBytes manifest;
  for (int i = 0; i < kPackages; ++i) {
    const std::string name = "many_data_" + std::to_string(i);
    manifest.emplace_back(name, empty);
    server.Serve("StandaloneLinux/" + name, empty);
  }
  server.Serve("StandaloneLinux/StandaloneLinux", MakeManifest(manifest));

  const TempFolder data;
  const TempFolder home;
  MakeServerBuild(data.Path(), server.Url());
  const auto start = std::chrono::steady_clock::now();
  // The driver's time runs in real time while it waits for the network, but not while a frame works.
  const DriveRun run =
      RunDriveProgram({"--data", data.Path(), "--home", home.Path()}, {kUntilTheTitle, "state"});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  ASSERT_EQ(run.exitStatus, 0) << run.log.substr(0, 2000);
  EXPECT_EQ(server.Requests().size(), kPackages + 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path() + "/packages"), {}), kPackages);
#if !__has_feature(address_sanitizer) && !defined(TESTS_RUN_EMULATED)
  // A frame that waited for the disk for each package took seven seconds.
  EXPECT_LT(took.count(), 5) << "seconds in all, with the game's own start";
#endif
  RecordProperty("seconds", std::to_string(took.count()));
}

}  // namespace
}  // namespace tilenook
