#pragma once

#include "decor/decor_scene_controller.h"
#include "drive/objects.h"
#include "drive/server_build.h"
#include "engine/storage/files.h"
#include "frame/settings.h"
#include "support/game/flow_test.h"
#include "support/temp_folder.h"

namespace tilenook {

// For the live events. It plays with a data folder of its own, whose files a test may change.
class EventTest : public FlowTest {
 protected:
  EventTest() {
    LinkDataFolder(dataFolder.Path());
    options.data = dataFolder.Path();
    options.configure = [this] { Settings::timeSource = timeSource; };
  }

  // 2030-01-07 is a Monday.
  static DateTime January(int day, int hour = 10) { return DateTime(2030, 1, 1, hour).AddDays(day - 1); }
  // A new run on that day of January, from the save, as far as the hub.
  void ReturnOn(int day) {
    options.clock = January(day);
    Start();
    Do("hub");
  }

  // Before Start.
  std::string DataFile(const std::string& name) const { return dataFolder.Path() + "/" + name; }
  // Merges the changes into the shipped configuration of the events; null removes a key.
  void Configure(std::string_view changes) const {
    const std::string file = DataFile("RemoteEventTesting.txt");
    Json configuration = ParseJson(Files::Read(file).value());
    configuration.merge_patch(ParseJson(changes));
    Files::WriteAtomically(file, PrintJson(configuration));
  }

  // Runs the hub's pop-ups, closing the others, until that window is open. False when it is not among them.
  bool PopsUp(const std::string& path) {
    const auto isOpen = [&] { return !OpenWindows().empty() && OpenWindows().front() == path; };
    driver->RunUntil(
        [&] {
          if (!isOpen()) Windows().CloseAllWindow();
          return isOpen() || !Ref(DecorSceneController::Find())->isCheckingPopUp;
        },
        30);
    Wait(1.5);
    return isOpen();
  }
  void SkipPopUps() { PopsUp(""); }

  // A spender is offered fewer ads, and a new player counts as one.
  static void SetSpender(bool isSpender) {
    Core::Instance().isDebugBuild = true;
    Settings::forceSpender = isSpender;
  }

  static bool IsShown(std::string_view path) { return !FindObjects(path).empty(); }

  std::string timeSource = "device";

 private:
  TempFolder dataFolder;
};

}  // namespace tilenook
