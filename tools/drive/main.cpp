/*
 * Reads options from the command line and commands from standard input, and writes one line of
 * JSON for each command. The option callbacks fill a DriverOptions while CLI11 parses, and a
 * ValidationError from them ends the run before a game starts. AnswerCommands then keeps one
 * driver for the whole session. Once the options are parsed, the exit code is 0 if nothing failed,
 * and 1 if the start, a command or the quit did.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"

namespace tilenook {
namespace {

constexpr int kLargestScreenSide = 8192;

void ReadClock(const std::string& text, DriverOptions& options) {
  options.clock = DateTime::ParseIso(text);
  if (!options.clock) throw CLI::ValidationError("--clock", "expected a time such as 2030-01-08T10:00:00Z");
}

void ReadSize(const std::string& text, DriverOptions& options) {
  const std::vector<std::string> sides = Split(text, "x");
  // A side that is not a number becomes 0, which the range check refuses.
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  // "720" alone gives one part that serves as both sides and passes the range, so the number of
  // parts is checked too.
  if (sides.size() != 2 || shorter < 1 || longer > kLargestScreenSide) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
}

// As a phone kills a game in the background, at a moment that a test could not otherwise aim at.
void DieInSave(const std::string& text) {
  static const std::map<std::string, Files::WriteStep> kSteps{{"written", Files::WriteStep::Written},
                                                              {"linked", Files::WriteStep::Linked},
                                                              {"kept", Files::WriteStep::Kept}};
  const std::vector<std::string> parts = Split(text, ":");
  const auto step = kSteps.find(parts.front());
  // A missing or unreadable count becomes 0 and is refused, so the countdown starts at 1 or more.
  const int count = parts.size() == 2 ? ParseInt(parts.back()).value_or(0) : 0;
  if (step == kSteps.end() || count < 1)
    throw CLI::ValidationError("--die-in-save", "expected such as kept:3");
  // An atomic cannot be copied, so the callback holds it through a shared pointer, and its copies
  // share one count.
  Files::WatchWriteSteps([step = step->second, left = std::make_shared<std::atomic<int>>(count)](
                             const std::string& path, Files::WriteStep reached) {
    // The count drops only when both the step and the extension match. With kept:3 it goes to 2, 1
    // and 0, and the third match kills. SIGKILL cannot be caught, so no destructor or handler
    // runs.
    if (reached == step && std::filesystem::path(path).extension() == ".sav" && --*left == 0)
      std::raise(SIGKILL);
  });
}

std::string ReadFile(const std::string& option, const std::string& path) {
  const auto text = Files::Read(path);
  if (!text) throw CLI::ValidationError(option, "cannot read " + path);
  return *text;
}

void DescribeOptions(CLI::App& app, DriverOptions& options) {
  app.add_option("--home", options.home, "Folder for the save and preferences (default: a temporary one)");
  app.add_option("--data", options.data, "The data folder");
  app.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { ReadClock(text, options); },
      "The time at the start (default: now)");
  app.add_option("--seed", options.seed, "Seed of all randomness")->capture_default_str();
  // Keeps out zero, by which Step would otherwise divide.
  app.add_option("--fps", options.fps, "Frames to a second")
      ->check(CLI::Range(3, 1000))
      ->capture_default_str();
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { ReadSize(text, options); }, "Screen size (default: 1280x720)");
  app.add_flag("--ads", options.ads, "Attach a stand-in ad service that grants every reward");
  app.add_option("--language", options.language, "The system's language")->capture_default_str();
  app.add_option_function<std::string>(
      "--record", [&](const std::string& path) { options.record = ReadFile("--record", path); },
      "A JSON file in the save's own keys, merged over a new player's record");
  app.add_option_function<std::string>(
      "--level", [&](const std::string& path) { options.level = ReadFile("--level", path); },
      "A level file to serve for every normal level");
  app.add_option_function<std::string>("--die-in-save", DieInSave,
                                       "STEP:N kills the game the Nth time a write of the save reaches STEP: "
                                       "written (the new save is on the disk under a temporary name), linked "
                                       "(the old one has a second name) or kept (it is the previous save)");
}

// True when every command was ok and nothing went wrong on the way out.
bool AnswerCommands(const DriverOptions& options) {
  Driver driver(options);
  bool allOk = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    const Json answer = driver.Run(line);
    // One failure sticks, but the commands after it still run.
    allOk &= answer["ok"] == true;
    // Flushed for each answer, so that a program at the other end of a pipe can read it before it
    // sends its next command.
    std::cout << PrintJson(answer) << '\n' << std::flush;
  }
  // Quits before the count is read, so that errors logged on the way out matter. The destructor
  // would run only after the result is worked out.
  driver.Quit();
  return allOk && Log::ErrorCount() == 0;
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) try {
  CLI::App app("Plays Tilenook offscreen: one command a line in, one line of JSON out.");
  tilenook::DriverOptions options;
  tilenook::DescribeOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  return tilenook::AnswerCommands(options) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
