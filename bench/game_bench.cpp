// The whole game in one sitting, with sound: the start, 120 levels played by taps, and the furnished rooms.
// With --start-only it ends at the title, for bench/start_instructions to count under callgrind.

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <cstdlib>

#include "bare_frame.h"
#include "board/session/session_info.h"
#include "drive/driver.h"
#include "drive/frame_runner.h"
#include "engine/audio/sound_device.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_io.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "measure.h"
#include "player/player.h"

namespace tilenook {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// To keep the run short, the levels are played in longer frames, of which only some are batched,
// and fewer still go on to OpenGL.
constexpr int kPlayingFps = 20;
constexpr int kFramesPerBatching = 5;
constexpr int kFramesPerDrawing = 100;
// More than the run batches. The list of their own work takes all its memory at once, before the first sample
// of resident memory, so that the growth counts the game's alone.
constexpr int kMostBatchedFrames = 80'000;

void RunDrawnFrame() {
  FrameLoop::Tick(kFrameSeconds, Renderer::Draw);
  glFinish();
}

void MeasureStart(Driver& driver) {
  while (Scene::CurrentName() != "TitleScene" || Core::Instance().isLoadingScene) driver.Step();
  CALLGRIND_DUMP_STATS;  // the main thread's profile of the start
  Report::AtMost("Start to the title, every frame drawn: processor seconds", ProcessSeconds(), 0.4);
  Report::Detail("of the main thread", ThreadSeconds());
  Report::Detail("thousands of page faults", PageFaults() / 1e3);
  Report::AtMost("Start to the title: frames", Time::Now() / kFrameSeconds, 6);
}

class FrameTimes {
 public:
  void RunFrame(double seconds) {
    const bool wasInLevel = SessionInfo::IsPlaying() && !Core::Instance().isLoadingScene;
    const bool batches = ++frames % kFramesPerBatching == 0;
    const bool draws = frames % kFramesPerDrawing == 0 || IsFirstFrameOfScene();
    double submitting = 0;
    double rasterising = 0;  // The wait for the renderer's threads, which the whole frames account for.
    const auto draw = [&] {
      if (batches || draws) Renderer::Prepare();
      if (!draws) return;
      const auto submit = [&] { submitting = MillisecondsOf(Renderer::Submit, ThreadSeconds); };
      rasterising = MillisecondsOf(submit, UnqueuedSeconds);
      rasterising -= submitting;
    };
    double work = 0;
    const auto tick = [&] { work = MillisecondsOf([&] { FrameLoop::Tick(seconds, draw); }, ThreadSeconds); };
    double length = MillisecondsOf(tick, UnqueuedSeconds);
    length -= rasterising;
    if (draws) glFinish();

    if (batches) ownWork.at(batched++) = work - submitting;
    if (!wasInLevel || !SessionInfo::IsPlaying()) return;
    longestInLevel = std::max(longestInLevel, length);
    mostWorkInLevel = std::max(mostWorkInLevel, work);
  }

  void Print() const {
    Report::AtMost("Whole game: own work, ms at the 99th percentile",
                   Percentile({ownWork.begin(), ownWork.begin() + batched}, 99), 2);
    Report::Detail("thousands of frames played", frames / 1e3);
    Report::AtMost("Longest frame in a level, with saves and uploads: ms", longestInLevel, 25);
    Report::Detail("by processor time, without waiting for the disk", mostWorkInLevel);
  }

 private:
  // It is always drawn, as pictures are exchanged in it.
  bool IsFirstFrameOfScene() { return std::exchange(scene, Scene::CurrentName()) != Scene::CurrentName(); }

  int frames = 0;
  std::string scene;
  std::vector<double> ownWork = std::vector<double>(kMostBatchedFrames);
  int batched = 0;
  double longestInLevel = 0;
  double mostWorkInLevel = 0;
};

void MeasurePlaythrough(Driver& driver) {
  FrameTimes times;
  frameRunner = [&](double seconds) { times.RunFrame(seconds); };
  Player player(driver);
  const auto megabytesIn = [&](int level) {
    player.PlayUntil([level] { return Player::LevelsWon() >= level - 1 && Player::IsMoveDue(); });
    return ResidentMegabytes();
  };
  const double early = megabytesIn(20);
  const double late = megabytesIn(120);
  player.PlayUntil([] { return Player::RoomToFurnish() < 0 && Player::IsHubIdle(); });
  frameRunner = [](double /*seconds*/) { RunDrawnFrame(); };

  times.Print();
  Report::AtMost("Resident memory from level 20 to level 120: % growth", (late / early - 1) * 100, 3);
  Report::Detail(fmt::format("MB in level 120, against {:.2f} in level 20", early), late);
}

void MeasureRooms(Driver& driver) {
  const BareFrame bare;
  frameRunner = [](double seconds) { FrameLoop::Tick(seconds); };
  for (int room = 0; room < Count(SaveManager::publicData().roomUnlocked); ++room) {
    SaveManager::publicData().currentRoom = room;
    driver.Do("hub");
    Player(driver).PlayUntil(Player::IsHubIdle);
    bare.Compare(fmt::format("Furnished room {}", room), 100, 1.4, RunDrawnFrame);
  }
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) {
  using namespace tilenook;
  Log::SetConsoleLevel(LogLevel::Error);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  SoundDevice::Open();
  frameRunner = [](double /*seconds*/) { RunDrawnFrame(); };
  // The pages that the start keeps decoded stay from one run to the next, as a player's do from one start to
  // the next; bench/start_instructions runs the bench once before it counts.
  Driver driver(
      {.pages = Device::DataFolder() + "/../kept_pages", .clock = DateTime(2030, 1, 8), .fps = kPlayingFps});
  MeasureStart(driver);
  if (argc > 1 && std::string_view(argv[1]) == "--start-only") {
    // At once, so that the other threads' profiles end at the title too.
    std::fflush(stdout);
    std::_Exit(Report::ExitStatus());
  }
  MeasurePlaythrough(driver);
  MeasureRooms(driver);
  // After every room has been drawn.
  Report::AtMost("Resident memory at its peak: MB", PeakResidentMegabytes(), 210);
  driver.Quit();
  SoundDevice::Close();
  return Report::ExitStatus();
}
