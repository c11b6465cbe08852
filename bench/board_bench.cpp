// A 9x9 board through cascades and battery combinations. Fails when the game's own work (update, layout,
// batching) takes over 2 ms a frame at the 99th percentile, a frame needs over 40 draw calls, or an undrawn
// level runs at under 50 times real time.

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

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
#include "rules/swap/match_three_swap_rule.h"

namespace tilenook {
namespace {

constexpr double kMostMilliseconds = 2;
constexpr int kMostDrawCalls = 40;
constexpr double kLeastSpeed = 50;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kFramesBetweenMixes = 600;

bool withinBudget = true;
Driver* driver = nullptr;

// This thread's processor time, which leaves out waiting for a software renderer's threads.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsOf(const Action& work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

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

void BusyFrame(benchmark::State& state) {
  StartLevelAtOnce(*driver);
  Renderer::Draw();  // Uploads the textures.
  std::vector<double> milliseconds;
  int drawCalls = 0;
  int lastMoves = 0;
  size_t nextMix = 0;
  while (state.KeepRunning()) {
    const int moves = SessionInfo::current->GetMovesCount();
    if (SessionInfo::Mode() == PlayingMode::Wait && std::exchange(lastMoves, moves) != moves) {
      const bool mixes = milliseconds.size() >= nextMix;
      if (mixes) nextMix = milliseconds.size() + kFramesBetweenMixes;
      Swap(mixes);
    }
    double submitting = 0;
    const auto draw = [&] {
      Renderer::Prepare();
      submitting = SecondsOf([&] { drawCalls = std::max(drawCalls, Renderer::Submit().drawCalls); });
    };
    const double whole = SecondsOf([&] { FrameLoop::Tick(kFrameSeconds, draw); });
    state.SetIterationTime(whole - submitting);
    milliseconds.push_back((whole - submitting) * 1000);
  }
  std::ranges::sort(milliseconds);
  const double p99 = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["p99_ms"] = p99;
  state.counters["draw_calls"] = drawCalls;
  state.counters["score"] = SessionInfo::current->GetScore();
  withinBudget &= p99 <= kMostMilliseconds && drawCalls <= kMostDrawCalls;
}
BENCHMARK(BusyFrame)->UseManualTime()->Iterations(1800)->Unit(benchmark::kMillisecond);

void UndrawnLevel(benchmark::State& state) {
  StartLevelAtOnce(*driver);
  const double start = Time::Now();
  double seconds = 0;
  while (state.KeepRunning()) seconds = SecondsOf([] { LevelBot(*driver).Play(); });
  const double speed = (Time::Now() - start) / seconds;
  state.counters["times_real_time"] = speed;
  withinBudget &= speed >= kLeastSpeed;
}
BENCHMARK(UndrawnLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tilenook::Log::SetConsoleLevel(tilenook::LogLevel::Error);
  tilenook::Driver driver({.level = tilenook::Files::Read(BENCH_LEVEL).value()});
  tilenook::driver = &driver;
  benchmark::RunSpecifiedBenchmarks();
  return tilenook::withinBudget && tilenook::Log::ErrorCount() == 0 ? 0 : 1;
}
