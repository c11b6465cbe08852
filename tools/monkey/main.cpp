// Lets the monkey loose. A run is one save, played in several sittings, each in a process of its own.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "drive/driver.h"
#include "drive/server_build.h"
#include "drive/temporary_folder.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/json_io.h"
#include "monkey/checks.h"
#include "monkey/content_server.h"
#include "monkey/monkey.h"
#include "monkey/stage.h"

namespace tilenook {
namespace {

constexpr int kLongestSitting = 4000;  // inputs
// Counted over the whole run, not from the start of a sitting.
constexpr int kInputsBetweenRests = 5;
constexpr float kKillChance = 0.3f;
constexpr unsigned kHangSeconds = 300;  // real ones, for one input or for the way into a level

struct Options {
  int seed = 1;
  int runs = 1;
  int inputs = 2000;
  std::string stage;
  std::string shot;
  bool trace = false;
};

// What one sitting hands to the next, in memory that their processes share.
struct Progress {
  int inputs = 0;
  // The game's time at the end of a sitting, from which the next one starts.
  DateTime clock;
};

// One save and the sittings played on it. The parent process owns the folders and the server and
// draws each sitting's settings. The game itself runs only in the children, which can change
// nothing here but Progress.
class Run {
 public:
  Run(const Options& options, int seed, const Stage& stage, Progress& progress)
      : options(options), stage(stage), progress(progress), random(seed), ads(seed % 2 == 0) {
    // The same Progress serves every run, so this also sets the inputs back to 0.
    progress = {.clock = stage.PickStart(random)};
    if (!stage.hasServer) return;
    // The server has to be up first, because its address, with the port it was given, is written
    // into the data folder.
    server.emplace(seed);
    data = MakeTemporaryFolder();
    MakeServerBuild(data, server->Url());
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    std::filesystem::remove_all(home);
    if (!data.empty()) std::filesystem::remove_all(data);
  }

  bool Play() {
    if (stage.mostWins > 0 && !Sit([this](Driver& driver) { stage.WriteSave(driver, random); })) return false;
    while (progress.inputs < options.inputs) {
      if (!Sit([this](Driver& driver) { Romp(driver); })) return false;
    }
    // A last sitting shows that the save the monkey leaves behind still leads into a level.
    return Sit(FindWayIntoLevel);
  }

 private:
  using Sitting = std::function<void(Driver&)>;

  // It ends when the monkey leaves the game, or with a kill, or else in a level.
  void Romp(Driver& driver) try {
    Monkey monkey(driver, random);
    // With 1500 of 2000 inputs done, a draw of 900 ends the sitting at 2000, not at 2400.
    const int end = std::min(progress.inputs + random.Range(1, kLongestSitting), options.inputs);
    while (progress.inputs < end) {
      // Each call replaces the alarm before it, so the time runs anew for every input. If it runs
      // out, SIGALRM ends the process and Sit reports a hang.
      alarm(kHangSeconds);
      // Counted before the act, so that an input that crashes the game is in the total as well.
      ++progress.inputs;
      monkey.Act();
      if (App::IsQuitRequested()) return;
      if (progress.inputs % kInputsBetweenRests == 0) RequireSoundAtRest(driver);
      if (Log::ErrorCount() > 0) return;
    }
    if (end < options.inputs && random.Value() < kKillChance) {
      // The kill bypasses the end of SitInChild, so the clock has to be handed on here.
      progress.clock = WallClock::UtcNow();
      // Skips destructors and exit handlers, as a real kill would, yet gives the status of a
      // sitting that passed.
      _exit(EXIT_SUCCESS);
    }
    FindWayIntoLevel(driver);
  } catch (const std::exception&) {
    if (!App::IsQuitRequested()) throw;  // the driver refuses the rest of an input that ended the game
  }

  // Runs one sitting in a child process and waits for it. True only if the child exited by itself
  // with status 0.
  bool Sit(const Sitting& sitting) {
    // Repeated values weigh more: 10 fps comes up twice as often as 60, and English in half of the
    // sittings.
    constexpr std::array kFrameRates{10, 10, 20, 20, 30, 60};
    constexpr std::array kLanguages{"en", "en", "en", "es", "ar", "ja"};
    const DriverOptions game{.home = home,
                             .data = data,
                             .clock = progress.clock,
                             .seed = static_cast<uint64_t>(random.Range(0, 1 << 30)),
                             .fps = random.Pick(kFrameRates),
                             .width = 640,
                             .height = 360,
                             .language = random.Pick(kLanguages),
                             .ads = ads};
    // The child gets a copy of any unwritten output and would print it a second time on exit.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    // std::exit does not unwind the stack, so the child does not run ~Run, which would remove the
    // folders and stop the server that the parent still needs.
    if (child == 0) std::exit(SitInChild(sitting, game) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal cannot explain itself, so the parent does it.
    if (WIFSIGNALED(status))
      fmt::print(stderr, "{}\n",
                 WTERMSIG(status) == SIGALRM ? "The game hangs" : strsignal(WTERMSIG(status)));
    return status == 0;
  }

  bool SitInChild(const Sitting& sitting, const DriverOptions& game) {
    // Covers the start of the game too, and sittings that set no alarm of their own.
    alarm(kHangSeconds);
    Log::Info(fmt::format("> start at {}, {} fps", progress.clock.ToIso(), game.fps));
    // The child's draws are lost to the parent. With a generator of its own it does not repeat the
    // numbers that the parent will draw for the next sitting.
    random = Random(game.seed + 1);
    RunGuarded([&] {
      Driver driver(game);
      // This guard wraps the sitting alone. The clock, the state and the shot follow it while the
      // driver still exists.
      RunGuarded([&] { sitting(driver); });
      progress.clock = WallClock::UtcNow();
      if (Log::ErrorCount() == 0 || App::IsQuitRequested()) return;
      fmt::print(stderr, "{}\n", PrintJson(driver.Run("state")));
      if (!options.shot.empty()) driver.Run("shot " + options.shot);
    });
    return Log::ErrorCount() == 0;
  }

  const Options& options;
  const Stage& stage;
  Progress& progress;
  Random random;
  bool ads;
  // Shared by all sittings of the run, which is how the save lives on from one to the next.
  std::string home = MakeTemporaryFolder();
  // Outlives the sittings, so its edition and request counts carry on through the run.
  std::optional<ContentServer> server;
  std::string data;  // Empty: the build's data folder.
};

const Stage& StageOf(const Options& options, int seed) {
  // Consecutive seeds go through the stages in turn and start over after the last.
  if (options.stage.empty()) return kStages.at(seed % kStages.size());
  const auto* stage = std::ranges::find(kStages, options.stage, &Stage::name);
  if (stage == kStages.end()) throw std::runtime_error("There is no stage " + options.stage);
  return *stage;
}

bool PlayRuns(const Options& options) {
  // Ordinary memory is copied by fork, so what a child wrote there would be lost. A shared mapping
  // shows it to the parent.
  void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("Cannot share memory");
  Progress& progress = *new (memory) Progress;

  int64_t inputs = 0;
  int failures = 0;
  for (int seed = options.seed; seed < options.seed + options.runs; ++seed) {
    const Stage& stage = StageOf(options, seed);
    // This Run is gone at the end of the line, with its folders and server, before the next
    // begins. Progress stays and is read below.
    const bool passed = Run(options, seed, stage, progress).Play();
    inputs += progress.inputs;
    failures += passed ? 0 : 1;
    fmt::print("{} after {} inputs: monkey --seed {} --stage {} --inputs {}\n", passed ? "ok" : "FAILED",
               progress.inputs, seed, stage.name, options.inputs);
  }
  fmt::print("{} inputs in {} runs, of which {} failed\n", inputs, options.runs, failures);
  return failures == 0;
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) try {
  CLI::App app("Gives the game random input. Fails on a logged error, a crash, a hang or a stranded player.");
  tilenook::Options options;
  // Has to precede the options, which take over these defaults when they are added.
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", options.seed, "The first run's seed; even ones have ads")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--runs", options.runs, "Runs, each with the next seed")->check(CLI::PositiveNumber);
  app.add_option("--inputs", options.inputs, "Inputs in each run")->check(CLI::NonNegativeNumber);
  app.add_option("--stage", options.stage,
                 "new, early, mid, monday to sunday, done, or server (default: in turn)");
  app.add_option("--shot", options.shot, "A PNG file for the screen at a failure");
  app.add_flag("--trace", options.trace, "Print every input, and the game's whole log");
  CLI11_PARSE(app, argc, argv);
  // Set before any fork, so every sitting inherits it.
  tilenook::Log::SetConsoleLevel(options.trace ? tilenook::LogLevel::Info : tilenook::LogLevel::Error);
  return tilenook::PlayRuns(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "monkey: {}\n", error.what());
  return 1;
}
