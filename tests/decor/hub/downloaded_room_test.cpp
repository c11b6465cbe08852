/*
 * Tests a room whose pictures have to be downloaded before it can be entered. One test downloads
 * and enters in a single run, and the others download from a local server in an earlier run and
 * then start again without it. The save and the downloaded packages carry over between the runs,
 * and so does the build folder owned by the fixture.
 */
#include <filesystem>

#include "decor/tables/room_download.h"
#include "drive/server_build.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "support/game/hub_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

constexpr int kRoofGarden = 3;

class DownloadedRoomTest : public HubTest {
 protected:
  void Download() {
    RoomDownload::Of(kRoofGarden).DownloadExtensionAsset();
    // On a timeout this fails the test but returns only from the helper.
    ASSERT_TRUE(driver->RunUntil([] { return IsDecorDownloaded(kRoofGarden); }, 60));
  }

  void Enter() {
    SaveManager::publicData().currentRoom = kRoofGarden;
    Do("hub");
    Wait(1);
  }

  // Leaves a player who is in the roof garden, and a build whose server has gone.
  void DownloadFromServerInEarlierRun() {
    options.data = serverBuild.Path();
    EarlierRun([&] {
      // Lives only as long as this run, so the next start finds nobody at the address written into
      // the build.
      LoopbackServer server;
      for (const auto& file : std::filesystem::directory_iterator(Device::DataFolder() + "/AssetBundles")) {
        if (!file.is_regular_file()) continue;
        server.Serve("StandaloneLinux/" + file.path().filename().string(), Files::Read(file.path()).value());
      }
      MakeServerBuild(serverBuild.Path(), server.Url());
      StartReturning();
      Download();
      Enter();
      EXPECT_TRUE(ShowsRoom(kRoofGarden));
    });
  }

  // The room number alone could be right while its pictures are missing, so the floor has to be
  // drawn too.
  static bool ShowsRoom(int room) { return CurrentRoom() == room && !SpriteOf("floor_0").empty(); }

  TempFolder serverBuild;
};

TEST_F(DownloadedRoomTest, OpensFromTheDataFolderOnceItIsDownloaded) {
  StartReturning();
  Enter();
  EXPECT_TRUE(ShowsRoom(0));
  // The fallback to room 0 is saved as well, and so Enter sets the room again after the download.
  EXPECT_EQ(Saved().publicData.currentRoom, 0);

  Download();
  Enter();
  EXPECT_TRUE(ShowsRoom(kRoofGarden));
}

TEST_F(DownloadedRoomTest, OpensAgainWithTheServerGone) {
  DownloadFromServerInEarlierRun();
  Start();
  Do("hub");
  Wait(1);
  EXPECT_TRUE(ShowsRoom(kRoofGarden));
}

TEST_F(DownloadedRoomTest, ADamagedPackageLeadsBackToTheFirstRoom) {
  DownloadFromServerInEarlierRun();
  Start();
  for (const auto& file : std::filesystem::recursive_directory_iterator(Device::HomeFolder() + "/packages")) {
    // Cuts the files before the hub opens, so the room is loaded from the damaged ones.
    if (file.is_regular_file()) std::filesystem::resize_file(file, 10);
  }
  Do("hub");
  EXPECT_TRUE(driver->RunUntil([] { return ShowsRoom(0); }, 30));
}

}  // namespace
}  // namespace tilenook
