#pragma once

#include <gmock/gmock.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/storage/json_io.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"

namespace tilenook {

// Plays the real game, offscreen, in a temporary home. The clock starts on Tuesday 2030-01-08 at 10:00 UTC.
class GameTest : public testing::Test {
 protected:
  // Has a name and has seen the first dialogue, so that balances last from one run to the next. The daily
  // cards and the login count lie in 2100, and so keep their windows shut.
  static constexpr std::string_view kReturningPlayer =
      R"({"public": {"a": "Robin"}, "private": {"x": [true], "al": 4102444800000, "bc": 4102444800000}})";

  enum class Ending { Quit, Killed };

  GameTest();

  // Starts the game and waits until the title takes taps. The record, in the save's own keys, replaces the
  // save.
  void Start(std::string_view record = {});
  // The same with kReturningPlayer, changed by `changes`.
  void StartReturning(std::string_view changes = "{}");

  // A process runs the game only once, so a restart is tested by playing the earlier runs in child processes:
  //   EarlierRun([&] { Start(); Do("tap play"); });
  //   Start();
  // Expectations inside count. Call it before Start; nothing but files comes back from it. A run that is
  // killed dies once what it was writing has landed.
  void EarlierRun(const Action& play, Ending ending = Ending::Quit);

  // A command of the driver; throws when it fails.
  Json Do(std::string_view line) { return driver->Do(line); }
  void Wait(double seconds) { driver->Wait(seconds); }
  // The texts on the screen.
  std::vector<std::string> Texts();
  // Shows a window and runs until it is open on top.
  Node& OpenWindow(const std::string& path, const std::any& data = {});
  // What the file holds, as against the record in memory.
  static PlayerData Saved() { return SaveManager::LoadGame().value(); }

  DriverOptions options;  // Change them before Start.
  std::unique_ptr<Driver> driver;
};

}  // namespace tilenook
