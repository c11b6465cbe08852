// A 9x9 board through cascades and battery combinations. With --prepare-only it prepares the same frames
// without drawing them, for bench/board_instructions to count under callgrind frame by frame.

#include <fmt/format.h>
#include <valgrind/callgrind.h>

#include <string_view>

#include "bare_frame.h"
#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/session/session_info.h"
#include "bot/level_bot.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "measure.h"
#include "rules/swap/match_three_swap_rule.h"

namespace tilenook {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFrames = 800;
constexpr int kFramesBetweenMixes = 400;

void Swap(bool withBattery) {
  auto& rule = *SessionInfo::current->rule.As<MatchThreeSwapRule>();
  if (withBattery) {
    FieldAssistant::Add(*Content::GetPrefab<IChip>("BatteryBomb"), int2{4, 4});
    FieldAssistant::Add(*Content::GetPrefab<IChip>("Bomb"), int2{5, 4});
    rule.SwapByPlayer(*Slot::HasSlot(4, 4), Side::Right);
  } else {
    const auto move = rule.FindMoves().at(0);
    rule.SwapByPlayer(*Slot::HasSlot(move.from), move.to.x > move.from.x ? Side::Right : Side::Top);
  }
}

// Swaps whenever the board waits for a move, and mixes two bombs now and then.
class BusyBoard {
 public:
  explicit BusyBoard(Driver& driver) {
    driver.Do("level");  // By way of the hub, so that the room is behind the board.
  }

  // Before each frame.
  void Play() {
    const int moves = SessionInfo::current->GetMovesCount();
    if (SessionInfo::Mode() == PlayingMode::Wait && std::exchange(lastMoves, moves) != moves) {
      const bool mixes = frames >= nextMix;
      if (mixes) nextMix = frames + kFramesBetweenMixes;
      Swap(mixes);
    }
    ++frames;
  }

 private:
  int frames = 0;
  int lastMoves = 0;
  int nextMix = 0;
};

void MeasureBusyBoard(Driver& driver) {
  BusyBoard board(driver);
  std::vector<double> ownWork;
  int drawCalls = 0;
  BareFrame().Compare("Busy board", kFrames, 1.8, [&] {
    board.Play();
    double submitting = 0;
    const auto submit = [&] { drawCalls = std::max(drawCalls, Renderer::Submit().drawCalls); };
    const auto draw = [&] {
      Renderer::Prepare();
      submitting = MillisecondsOf(submit, ThreadSeconds);
    };
    const double whole = MillisecondsOf([&] { FrameLoop::Tick(kFrameSeconds, draw); }, ThreadSeconds);
    ownWork.push_back(whole - submitting);
  });
  ownWork.erase(ownWork.begin(), ownWork.begin() + BareFrame::kFramesToWarmUp);
  Report::AtMost("Busy board: own work, ms at the 99th percentile", Percentile(ownWork, 99), 1.2);
  Report::AtMost("Busy board: draw calls", drawCalls, 40);
}

// Callgrind counts the frames that the timed run counts: not the moves between them, nor the first frames,
// which decode what the board shows. It writes a profile of each. Prints how many frames it counted.
void PrepareBusyBoard(Driver& driver) {
  BusyBoard board(driver);
  for (int frame = -BareFrame::kFramesToWarmUp; frame < kFrames; ++frame) {
    if (frame == 0) CALLGRIND_START_INSTRUMENTATION;
    board.Play();
    if (frame >= 0) CALLGRIND_TOGGLE_COLLECT;
    FrameLoop::Tick(kFrameSeconds, Renderer::Prepare);
    if (frame >= 0) {
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS;
    }
  }
  fmt::print("{}\n", kFrames);
}

void MeasureUndrawnLevel(Driver& driver) {
  StartLevelAtOnce(driver);
  const double start = Time::Now();
  const double seconds = MillisecondsOf([&] { LevelBot(driver).Play(); }, ThreadSeconds) / 1000;
  Report::AtLeast("Undrawn level: times real time", (Time::Now() - start) / seconds, 50);
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) {
  using namespace tilenook;
  Log::SetConsoleLevel(LogLevel::Error);
  Driver driver({.level = Files::Read(BENCH_LEVEL).value()});
  if (argc > 1 && std::string_view(argv[1]) == "--prepare-only") {
    PrepareBusyBoard(driver);
    return Log::ErrorCount() == 0 ? 0 : 1;
  }
  MeasureBusyBoard(driver);
  MeasureUndrawnLevel(driver);
  return Report::ExitStatus();
}
