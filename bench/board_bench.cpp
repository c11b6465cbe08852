// A 9x9 board through cascades and battery combinations.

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

void MeasureBusyBoard(Driver& driver) {
  driver.Do("level");  // By way of the hub, so that the room is behind the board.
  std::vector<double> ownWork;
  int drawCalls = 0;
  int lastMoves = 0;
  size_t nextMix = 0;
  BareFrame().Compare("Busy board", kFrames, 3, [&] {
    const int moves = SessionInfo::current->GetMovesCount();
    if (SessionInfo::Mode() == PlayingMode::Wait && std::exchange(lastMoves, moves) != moves) {
      const bool mixes = ownWork.size() >= nextMix;
      if (mixes) nextMix = ownWork.size() + kFramesBetweenMixes;
      Swap(mixes);
    }
    double submitting = 0;
    const auto submit = [&] { drawCalls = std::max(drawCalls, Renderer::Submit().drawCalls); };
    const auto draw = [&] {
      Renderer::Prepare();
      submitting = MillisecondsOf(submit, ThreadSeconds);
    };
    const double whole = MillisecondsOf([&] { FrameLoop::Tick(kFrameSeconds, draw); }, ThreadSeconds);
    ownWork.push_back(whole - submitting);
  });
  Report::AtMost("Busy board: own work, ms at the 99th percentile", Percentile(ownWork, 99), 2);
  Report::AtMost("Busy board: draw calls", drawCalls, 40);
}

void MeasureUndrawnLevel(Driver& driver) {
  StartLevelAtOnce(driver);
  const double start = Time::Now();
  const double seconds = MillisecondsOf([&] { LevelBot(driver).Play(); }, ThreadSeconds) / 1000;
  Report::AtLeast("Undrawn level: times real time", (Time::Now() - start) / seconds, 50);
}

}  // namespace
}  // namespace tilenook

int main() {
  using namespace tilenook;
  Log::SetConsoleLevel(LogLevel::Error);
  Driver driver({.level = Files::Read(BENCH_LEVEL).value()});
  MeasureBusyBoard(driver);
  MeasureUndrawnLevel(driver);
  return Report::ExitStatus();
}
