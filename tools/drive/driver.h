#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/maths.h"
#include "engine/platform/date_time.h"
#include "engine/storage/json.h"

namespace tilenook {

struct DriverOptions {
  std::string home;               // Empty: a temporary folder that goes with the driver.
  std::string data;               // Empty: the build's data folder.
  std::string pages;              // For the pages that the start keeps decoded. Empty: in the home folder.
  std::optional<DateTime> clock;  // UTC, which is also the local time. Unset: the present.
  uint64_t seed = 1;
  int fps = 60;
  int width = 1280;
  int height = 720;
  std::string language = "en";
  std::string record;  // JSON in the save's keys, merged over a new player's record. It replaces the save.
  std::optional<std::string> level;  // The XML served for every normal level.
  bool ads = false;                  // Attaches a stand-in ad service.
  Action configure;                  // For tests: runs once the settings are read, before the first scene.
  Action start;                      // For tests: builds what is driven, in place of the game.
};

// Runs the real game offscreen on a fixed time step, drawing only when asked. One to a process.
// Points are in pixels from the top left, as in a screenshot.
class Driver {
 public:
  // Starts the game and runs its first frame. Throws when it cannot start.
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs a command line and answers {"ok": true, ...} or {"ok": false, "error": ...}. A command also fails
  // when the game logs an error during it.
  Json Run(std::string_view line);
  // The same for tests: throws where Run answers with an error.
  Json Do(std::string_view line);

  // Runs one frame. Throws once the game has quit.
  void Step();
  void Wait(double seconds);
  // Runs frames until the condition holds. False when it does not within that many seconds.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  // Runs the frames that take in whatever was given to Input::Push.
  void DeliverInput();
  static Vec2 PixelOf(Vec2 world);

  // Quits as a player would. The destructor does so too.
  void Quit();

  const DriverOptions& Options() const { return options; }

 private:
  DriverOptions options;
  std::string temporaryHome;
  int errorsAnswered;
  bool hasQuit = false;
};

}  // namespace tilenook
