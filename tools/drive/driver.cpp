/*
 * Hosts the game in this process and moves it on frame by frame. The constructor sets up folders,
 * clock, screen and seed before it starts the game. After that, time passes through Step, which
 * Wait, RunUntil and DeliverInput call. Input is queued first, and then taken in by the frames
 * that DeliverInput runs. Run wraps a command so that exceptions and newly logged errors both end
 * up in its answer.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "board/level/level_data.h"
#include "drive/commands.h"
#include "drive/frame_runner.h"
#include "drive/stand_in_ads.h"
#include "drive/temporary_folder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/page_cache.h"
#include "engine/storage/json_io.h"
#include "frame/game.h"
#include "frame/save/record_json.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

constexpr double kPressSeconds = 0.05;
constexpr double kDragSeconds = 0.2;

// Swaps between a top-left and a bottom-left origin, and undoes itself: on a height of 720, y 100
// becomes 620, and 620 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

void PushPointer(InputEvent::Type type, Vec2 pixel) { Input::Push({.type = type, .position = FlipY(pixel)}); }

void RequireOnScreen(Vec2 pixel) {
  if (!Rect{{0, 0}, Screen::Size()}.Contains(pixel)) {
    throw std::runtime_error(fmt::format("The point {:.0f} {:.0f} is off the screen", pixel.x, pixel.y));
  }
}

void SaveRecord(std::string_view json) {
  PlayerData record;
  SaveManager::ModifyLoadedVariables(record);
  // Merged last, so that the given keys win.
  MergeJson(json, record);
  if (!SaveManager::WriteSaveGameToDisk(record)) throw std::runtime_error("The record cannot be saved");
}

void StartRealGame(const DriverOptions& options) {
  RegisterGame();
  LevelData::Instance().levelOverride = options.level;
  if (options.ads) WrapperClass::adService = std::make_shared<StandInAds>();
  Invoke(options.configure);
  if (!options.record.empty()) SaveRecord(options.record);
  StartGame();
}

}  // namespace

Driver::Driver(DriverOptions givenOptions)
    : options(std::move(givenOptions)), errorsAnswered(Log::ErrorCount()) {
  if (!options.data.empty()) Device::SetDataFolder(options.data);
  App::RequireDataFolder();
  if (options.home.empty()) temporaryHome = MakeTemporaryFolder();
  Device::SetHomeFolder(options.home.empty() ? temporaryHome : options.home);
  // The fallback lies in the home folder, which must therefore be set by now.
  PageCache::Open(options.pages.empty() ? Device::HomeFolder() + "/pages" : options.pages);
  Device::SetSystemLanguage(options.language);
  Screen::SetSize(options.width, options.height);
  WallClock::Simulate(options.clock.value_or(WallClock::UtcNow()));
  Random::SeedAll(options.seed);

  if (options.start) {
    options.start();
  } else {
    StartRealGame(options);
  }
  Step();
}

Driver::~Driver() {
  // The game quits while its home folder still exists. A folder that the caller named is left
  // alone, since temporaryHome is then empty.
  RunGuarded([&] { Quit(); });
  PageCache::Close();
  std::error_code ignored;
  if (!temporaryHome.empty()) std::filesystem::remove_all(temporaryHome, ignored);
}

Json Driver::Run(std::string_view line) {
  Json answer = {{"ok", true}};
  std::string error;
  try {
    RunCommand(*this, line, answer);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Counts the errors since the last answer, so those of the start fall to the first command, and
  // none is counted twice.
  const int logged = Log::ErrorCount() - std::exchange(errorsAnswered, Log::ErrorCount());
  if (error.empty() && logged > 0) error = fmt::format("The game logged {} error(s); see its log", logged);
  // Replaces ok, but keeps what the command had added before it failed.
  if (!error.empty()) answer.update({{"ok", false}, {"error", error}});
  return answer;
}

Json Driver::Do(std::string_view line) {
  Json answer = Run(line);
  if (answer["ok"] == false) {
    throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
  }
  return answer;
}

void Driver::Step() {
  if (hasQuit) throw std::runtime_error("The game has quit");
  const double seconds = 1.0 / options.fps;
  // The network runs in real time, and so must a game that is waiting for it.
  if (HttpTransfer::IsAnyRunning()) HttpTransfer::WaitFor(seconds);
  frameRunner(seconds);
  if (App::IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
  // At 60 frames a second, 0.05 seconds make 3 frames. The loop ends quietly when the game quits,
  // where Step would throw.
  for (int frames = RoundToInt(seconds * options.fps); frames > 0 && !hasQuit; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Checks before the first frame and after each one, so zero seconds still make one check. If the
  // game quits on the way, the next Step throws.
  for (int frames = RoundToInt(seconds * options.fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 pixel) {
  RequireOnScreen(pixel);
  PushPointer(InputEvent::Type::PointerDown, pixel);
  DeliverInput();
  Wait(kPressSeconds);
  PushPointer(InputEvent::Type::PointerUp, pixel);
  DeliverInput();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  RequireOnScreen(from);
  PushPointer(InputEvent::Type::PointerDown, from);
  DeliverInput();
  // At 60 frames a second this gives 12 moves; at 3 it would give 1, so the minimum of 2 applies.
  // The last move is at the end point, where the finger then lifts.
  const int steps = std::max(RoundToInt(kDragSeconds * options.fps), 2);
  for (int step = 1; step <= steps; ++step) {
    PushPointer(InputEvent::Type::PointerMove,
                Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    DeliverInput();
  }
  PushPointer(InputEvent::Type::PointerUp, to);
  DeliverInput();
}

void Driver::DeliverInput() {
  while (Input::HasWaitingEvents()) Step();
}

Vec2 Driver::PixelOf(Vec2 world) { return FlipY(Camera::Main().WorldToScreen(world)); }

void Driver::Quit() {
  // The flag is set first, so a second call, such as the destructor's, does nothing.
  if (!std::exchange(hasQuit, true)) FrameLoop::Quit();
}

}  // namespace tilenook
