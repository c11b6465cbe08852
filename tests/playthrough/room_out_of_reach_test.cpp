// A player whose next room cannot be entered yet plays on in the room they are in.

#include <filesystem>

#include "decor/decor_manager.h"
#include "drive/server_build.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "player/furnishing.h"
#include "player/player.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

constexpr int kLastShippedRoom = 2;
constexpr int kNextRoom = 3;

// The package the server lacks. The next room's card is missing when its pictures never arrive, and locked
// when the story that makes the room available does not.
class RoomOutOfReach : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  RoomOutOfReach() {
    static const std::string shipped = Device::DataFolder();  // before a test of this process replaces it
    Device::SetDataFolder(shipped);
    options.data = build.Path();
    for (const auto& file : std::filesystem::directory_iterator(Device::DataFolder() + "/AssetBundles")) {
      const std::string name = file.path().filename().string();
      if (file.is_regular_file() && name != GetParam()) {
        server.Serve("StandaloneLinux/" + name, Files::Read(file.path()).value());
      }
    }
    MakeServerBuild(build.Path(), server.Url());
  }

  // Every shipped room finished, and the next one unlocked and current, as in a save from another device.
  void FinishShippedRooms() {
    ListRooms(*driver);
    Random random(1);
    for (int room = 0; room <= kLastShippedRoom; ++room) {
      MoveIntoRoom(*driver, room);
      BuyFurniture(random, Decor().GetTotalCategoryInRoom(room));
    }
    std::vector<bool>& unlocked = SaveManager::publicData().roomUnlocked;
    unlocked.resize(std::max<size_t>(unlocked.size(), kNextRoom + 1));
    unlocked.at(kNextRoom) = true;
    SaveManager::publicData().currentRoom = kNextRoom;
    SaveManager::SaveGame();
  }

  LoopbackServer server;
  TempFolder build;
};

TEST_P(RoomOutOfReach, ThePlayerWinsTheNextLevelInstead) {
  StartReturning();
  FinishShippedRooms();
  ASSERT_EQ(Player::RoomToFurnish(), kNextRoom);

  Player player(*driver);
  const int won = Player::LevelsWon();
  player.PlayUntil([&] { return Player::LevelsWon() > won; });
  EXPECT_NE(CurrentRoom(), kNextRoom);
}

INSTANTIATE_TEST_SUITE_P(Packages, RoomOutOfReach, testing::Values("client_3", "dialogue_data"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tilenook
