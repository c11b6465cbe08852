// Plays levels over many seeds and prints how the bot fared. A game runs in a process of its own.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <span>

#include "bot/level_bot.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"

namespace tilenook {
namespace {

// With last left at 0, or below first, only the level first is played, since Run counts no
// negative distance between the two.
struct Options {
  int first = 1;
  int last = 0;
  int seeds = 20;
  int jobs = 4;
  std::vector<int> fps{60};
  std::string file;
  bool each = false;
  bool untilWon = false;
  bool movesOnly = false;
};

// Lives in memory that is shared with the child process, which fills in the result.
struct Game {
  int level = 0;
  int seed = 0;
  int fps = 0;
  // Set by the parent after the fork, and back to 0 once the child has been collected.
  pid_t process = 0;
  LevelResult result;
  bool failed = false;
};

// Runs in the child. The parent learns of a failure only through the exit status, so an exception
// is printed here and turned into one. The record holds the level minus one: a game of level 7
// starts from 6.
int PlayGame(Game& game, const Options& options) try {
  Driver driver({.seed = static_cast<uint64_t>(game.seed),
                 .fps = game.fps,
                 .record = fmt::format(R"({{"public": {{"a": "Bot", "b": {}}}}})", game.level - 1),
                 .level = options.file.empty() ? std::nullopt : Files::Read(options.file)});
  StartLevelAtOnce(driver);
  LevelBot bot(driver);
  // The result goes straight into shared memory, so the parent can read it once the child has
  // ended.
  game.result = options.movesOnly ? bot.PlayMoves() : bot.Play();
  driver.Quit();
  // A game that ran to its end still fails if it logged an error on the way.
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}

// Call it only while a child is running and its pid is noted in games, because the search result
// is used without a check.
void AwaitOne(std::span<Game> games) {
  int status = 0;
  Game& game = *std::ranges::find(games, wait(&status), &Game::process);
  // The system may give the pid to a later child. Cleared, this entry can't be mistaken for that
  // one.
  game.process = 0;
  // The status is nonzero both for a failing exit code and for a child that a signal ended.
  game.failed = status != 0;
  if (game.failed) fmt::print(stderr, "FAILED: level {}, seed {}, {} fps\n", game.level, game.seed, game.fps);
}

void PlayAll(std::span<Game> games, const Options& options) {
  int running = 0;
  for (Game& game : games) {
    // Blocks while all places are taken: with 4 jobs, the fifth game starts when one of the first
    // four ends.
    for (; running >= options.jobs; --running) AwaitOne(games);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    // The child must leave here, or it would go on with the loop and fork games of its own.
    if (child == 0) std::exit(PlayGame(game, options));
    game.process = child;
    ++running;
  }
  for (; running > 0; --running) AwaitOne(games);
}

// The lowest, the median and the highest.
std::string Spread(std::vector<int> values) {
  // A level without a win has nothing to sort, and front and back need at least one value.
  if (values.empty()) return "-";
  std::ranges::sort(values);
  // For an even count this is the upper of the two middle values: 10 20 30 40 gives 30.
  return fmt::format("{} {} {}", values.front(), values[values.size() / 2], values.back());
}

// Expects the games of one level, and at least one. The share of wins is taken over all of them,
// failed ones included: 13 wins in 20 games print 65%. It multiplies before the whole-number
// division, which would otherwise give 0 for anything below a full score.
void PrintLevel(std::span<const Game> games) {
  std::vector<int> movesLeft;
  std::vector<int> scores;
  for (const Game& game : games) {
    if (game.failed || !game.result.won) continue;
    movesLeft.push_back(game.result.movesLeft);
    scores.push_back(game.result.score);
  }
  fmt::print("{:5} {:4}% {:>12} {:>14} {:7}\n", games.front().level, 100 * scores.size() / games.size(),
             Spread(movesLeft), Spread(scores), std::ranges::count_if(games, &Game::failed));
}

// False when a game fails or none is won.
bool PlayUntilWon(std::span<Game> games, const Options& options) {
  // One game at a time whatever the number of jobs, so that no seed after the first win is played.
  for (Game& game : games) {
    PlayAll({&game, 1}, options);
    if (game.failed || game.result.won) return !game.failed;
  }
  fmt::print(stderr, "FAILED: level {} was lost {} times\n", games.front().level, games.size());
  return false;
}

// The numbers of a failed game are zeros if it ended before its result was stored.
void PrintGame(const Game& game) {
  const char* outcome = game.result.won ? "won" : "lost";
  fmt::print("{} {} {} {} {}\n", game.level, game.seed, game.failed ? "failed" : outcome,
             game.result.movesLeft, game.result.score);
}

bool Run(const Options& options) {
  const size_t seeds = options.seeds;
  // Levels 3 to 5 with 20 seeds make 60 games.
  const size_t count = (std::max(options.last - options.first, 0) + 1) * seeds;
  // Ordinary memory would be copied at the fork, and the children's results would stay in their
  // copies.
  void* memory =
      mmap(nullptr, count * sizeof(Game), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("Cannot share memory");
  const std::span games(static_cast<Game*>(memory), count);
  for (size_t i = 0; i < count; ++i) {
    // All seeds of a level lie side by side. With 20 seeds, game 25 is seed 6 of the second level,
    // and with two frame rates it takes the second.
    games[i] = {.level = options.first + static_cast<int>(i / seeds),
                .seed = static_cast<int>(i % seeds) + 1,
                .fps = options.fps[i % options.fps.size()]};
  }

  if (options.untilWon) return PlayUntilWon(games, options);
  // The table is printed only after the last child has ended. A child leaves through exit, which
  // would also write out any text still waiting in its copy of the buffer.
  PlayAll(games, options);
  if (options.each) {
    std::ranges::for_each(games, PrintGame);
  } else {
    fmt::print(
        "level   won   moves left          score  failed   (lowest, median and highest of the wins)\n");
    // Relies on the order in which the games were filled in: one block of seeds for each level.
    for (size_t i = 0; i < count; i += seeds) PrintLevel(games.subspan(i, seeds));
  }
  return std::ranges::none_of(games, &Game::failed);
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) try {
  CLI::App app("Plays levels and prints win rates. Fails when a game hangs, crashes or logs an error.");
  tilenook::Options options;
  app.add_option("first", options.first, "The level to play")->check(CLI::PositiveNumber);
  auto* last = app.add_option("last", options.last, "Play all levels up to this one");
  app.add_option("--seeds", options.seeds, "Games for each level")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--jobs", options.jobs, "Games at a time")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--fps", options.fps, "Frame rates, which the games take in turn")->delimiter(',');
  app.add_option("--level", options.file, "An XML level file to play instead")->check(CLI::ExistingFile);
  app.add_flag("--each", options.each, "Print each game: level, seed, outcome, moves left, score");
  app.add_flag("--moves-only", options.movesOnly, "End each game before its end bonus or loss page");
  // Without a last level all games are of one level, as PlayUntilWon expects.
  app.add_flag("--until-won", options.untilWon, "Stop at the first win, and fail without one")
      ->excludes(last);
  CLI11_PARSE(app, argc, argv);
  // Set before the first fork, so the children inherit it.
  tilenook::Log::SetConsoleLevel(tilenook::LogLevel::Error);
  return tilenook::Run(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "level_bot: {}\n", error.what());
  return 1;
}
