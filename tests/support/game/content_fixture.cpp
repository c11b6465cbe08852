/*
 * Builds a small game in a temporary data folder, with a loopback server for its content. The
 * constructor writes the resources and their index, then points the device and the settings at
 * them. A test can then publish packages on the server or ship them in the folder, call StartUp to
 * load the tables, and call DownloadData to fetch packages and wait for them.
 */
#include "support/game/content_fixture.h"

#include <fmt/format.h>

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/packages.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/packages/content_loader.h"

namespace tilenook {

ContentTest::ContentTest() {
  const NamedBytes resources = {
      {"Languages/EN", "ok = OK"},
      {"AllScene/data/dialogue_data", R"([{"Text":"shipped"}])"},
      {"AllScene/data/dialogue_event_data", R"([{"Id":0,"DialogueStart":1,"DialogueEnd":1}])"},
      {"DecorScene/data/client_data", RoomRows({0, 1, 2})},
      {"DecorScene/data/decor_data_0", DecorTable(0, 1)},
      {"DecorScene/data/decor_data_1", DecorTable(1, 1)},
      {"DecorScene/data/decor_data_2", DecorTable(2, 1)},
      {"DecorScene/data/prestige_reward_data", R"([{"No":1,"Prestige":1}])"},
  };
  Json index = {{"atlases", Json::object()}};
  for (const auto& [path, text] : resources) {
    index["files"][path] = path;
    Files::WriteAtomically(data.Path() + "/" + path, text);
  }
  Files::WriteAtomically(data.Path() + "/resources/index.json", PrintJson(index));
  Device::SetDataFolder(data.Path());

  Settings::targetPlatform = TargetPlatform::GooglePlay;
  Settings::contentServer = server.Url();
  SaveManager::Init(std::nullopt);
}

void ContentTest::Publish(const NamedBytes& packages) {
  for (const auto& [name, bytes] : packages) server.Serve("StandaloneLinux/" + name, bytes);
  // The manifest bears the name of the platform folder it lies in, beside the packages it lists.
  server.Serve("StandaloneLinux/StandaloneLinux", MakeManifest(packages));
}

void ContentTest::Ship(const NamedBytes& packages) {
  // Replaces the GooglePlay target set by the constructor. The shipped manifest is named
  // "Android", unlike the one on the server.
  Settings::targetPlatform = TargetPlatform::Amazon;
  for (const auto& [name, bytes] : packages) Files::WriteAtomically(Packages::LocalPath(name), bytes);
  Files::WriteAtomically(Packages::LocalPath("Android"), MakeManifest(packages));
}

void ContentTest::StartUp() {
  // The tables are shared instances that outlive a test, so rows loaded by an earlier one would
  // otherwise still be there.
  DialogueData::Instance() = {};
  DialogueEventData::Instance() = {};
  ClientRoomData::Instance() = {};
  DecorData::Instance() = {};
  PrestigeRewardData::Instance() = {};
  const Routine step = ContentLoader::LoadDataResourcesCor();
  // Each check advances the routine by a step, and the wait ends when Step returns false.
  EXPECT_TRUE(RunUntilOnline([&] { return !step.Step(); }));
}

int ContentTest::DownloadData() {
  const Object listener;
  // Starts at -1, which the counter cannot equal, so the wait cannot end before the number is
  // announced. An announced 0 ends it with nothing counted.
  int announced = -1;
  int counted = 0;
  Core::Instance().OnABDataFinishDownloadEvent.Subscribe(listener, [&] { ++counted; });
  ContentLoader::DownloadAssetBundleData([&](int count) { announced = count; });
  EXPECT_TRUE(RunUntilOnline([&] { return counted == announced; }));
  return announced;
}

std::string ContentTest::RoomRows(std::initializer_list<int> rooms, const std::string& type) {
  Json rows = Json::array();
  for (const int room : rooms) rows.push_back({{"RoomIdx", room}, {"RoomType", type}});
  return PrintJson(rows);
}

std::string ContentTest::DecorTable(int room, int price) {
  // Doubled braces are how fmt writes literal ones: room 3 at price 10 gives
  // [{"RoomIdx":3,"VariantIdx":1,"Price":10}].
  return fmt::format(R"([{{"RoomIdx":{},"VariantIdx":1,"Price":{}}}])", room, price);
}

// Room 3 is not among the shipped rooms 0 to 2. Its row and its decor table come in separate
// packages, so both are needed to have the whole room.
NamedBytes ContentTest::Room3(int price) {
  return {{"client_data",
           MakePackage({{"client_data.json", RoomRows({3})}, {"seasonal_client_data.json", "[]"}})},
          {"decor_data_3", MakePackage({{"decor_data_3.json", DecorTable(3, price)}})}};
}

}  // namespace tilenook
