// Pictures every scene, page and window on three screens, and lays the pictures out on one web page.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "contact_sheet/visit.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/json_io.h"
#include "services/localisation/phrase_table.h"

namespace tilenook {
namespace {

// The name is also the folder that holds the pictures of this shape.
struct Shape {
  std::string_view name;
  int width = 0;
};

constexpr int kHeight = 720;
// The widths belong to kHeight: 960 by 720 is 4:3. The list of the first shape supplies the rows
// of the page.
constexpr std::array<Shape, 3> kShapes{{{"4x3", 960}, {"16x9", 1280}, {"21x9", 1680}}};
// Templates carry this prefix, while the lists name windows without it.
constexpr std::string_view kWindowPrefix = "Windows/";

// An empty tour means all of them.
struct Options {
  std::string folder;
  std::string language = "en";
  std::string tour;
  bool isDry = false;
};

// A device language without a folder of its own would quietly be pictured in English.
bool PlaysIn(std::string_view language) {
  // Compared in lower case. Japanese counts under either of its two codes.
  const std::string code = ToLower(PhraseTable::CurrentLanguage());
  return code == language || (code == "jp" && language == "ja");
}

// Walk writes this file in a child process, and AddRows reads it in the parent afterwards.
std::string ListOf(const Options& options, const Tour& tour, const Shape& shape) {
  return fmt::format("{}/{}/{}.txt", options.folder, shape.name, tour.name);
}

// Runs in a child and plays one tour on one screen. It is true only if no error was logged and the
// visit noted no flaw.
bool Walk(const Options& options, const Tour& tour, const Shape& shape) {
  std::filesystem::create_directories(fmt::format("{}/{}", options.folder, shape.name));
  std::ofstream list(ListOf(options, tour, shape));
  const std::string stem = fmt::format("{}/{}/{}-", options.folder, shape.name, tour.name);
  bool hasFlaws = false;
  RunGuarded([&] {
    // This date is a Monday, so a tour's day counts from Monday: day 4 is Friday the 25th.
    Visit visit({.clock = DateTime(2030, 1, 21, 10).AddDays(tour.day),
                 .fps = 20,
                 .width = shape.width,
                 .height = kHeight,
                 .language = options.language,
                 .ads = true},
                options.isDry ? "" : stem, list);
    // Guarded on its own, inside the outer guard, because the steps below still need the visit and
    // its driver.
    RunGuarded([&] { tour.walk(visit); });
    if (Log::ErrorCount() > 0 && !options.isDry) visit.driver.Run("shot " + stem + "failure.png");
    if (!PlaysIn(options.language)) visit.lookout.flaws.insert("It does not play in " + options.language);
    for (const std::string& flaw : visit.lookout.flaws)
      fmt::print(stderr, "{} {}: {}\n", tour.name, shape.name, flaw);
    // Kept in a variable outside, since the visit ends with this block.
    hasFlaws = !visit.lookout.flaws.empty();
  });
  if (Log::ErrorCount() > 0) fmt::print(stderr, "The tour {} fails at {}\n", tour.name, shape.name);
  return Log::ErrorCount() == 0 && !hasFlaws;
}

// The game runs once in a process, so each screen gets its own.
bool WalkOnEveryScreen(const Options& options, const Tour& tour) {
  // Text still in a buffer would be copied into the children and written again when they exit.
  std::fflush(nullptr);
  for (const Shape& shape : kShapes) {
    // The three screens are walked at the same time.
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    if (child == 0) std::exit(Walk(options, tour, shape) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  bool allOk = true;
  // Goes on until no child is left, even after a failure, so the lists are finished before AddRows
  // reads them.
  for (int status = 0; wait(&status) > 0;) allOk &= status == 0;
  return allOk;
}

// A row for each picture. Notes the windows that they show.
void AddRows(std::ostream& page, const Options& options, const Tour& tour, std::set<std::string>& windows) {
  // One list serves for all three screens, as the same walk gives its pictures the same names on
  // each.
  std::ifstream list(ListOf(options, tour, kShapes[0]));
  for (std::string line; std::getline(list, line);) {
    const std::vector<std::string> words = Split(line, " ");
    // A line is the picture's name and then the windows in view, parted by spaces. The name is
    // skipped here.
    windows.insert(words.begin() + 1, words.end());
    page << fmt::format("<p>{}: {}<br>", tour.name, line);
    for (const Shape& shape : kShapes) {
      // The widths become 24, 32 and 42 percent, 98 together, so the three fit in one row and
      // stand equally high.
      page << fmt::format("<a href='{0}/{1}-{2}.png'><img src='{0}/{1}-{2}.png' style='width:{3}%'></a> ",
                          shape.name, tour.name, words[0], shape.width / 40);
    }
    page << '\n';
  }
}

bool ShowsEveryWindow(const std::set<std::string>& shown) {
  // The parent itself starts a game only here, after the last tour has been forked.
  const Driver game;  // registers them
  bool isComplete = true;
  for (const std::string& name : Templates::Names()) {
    // "Windows/Decor/WMoreLives" is looked up as "Decor/WMoreLives", the way Visit::Shoot writes
    // it.
    if (!name.starts_with(kWindowPrefix) || shown.contains(name.substr(kWindowPrefix.size()))) continue;
    fmt::print(stderr, "No tour pictures {}\n", name);
    isComplete = false;
  }
  return isComplete;
}

bool MakeSheet(const Options& options) {
  std::ostringstream page;
  std::set<std::string> windows;
  bool allOk = true;
  for (const Tour& tour : Tours()) {
    if (!options.tour.empty() && tour.name != options.tour) continue;
    // A failed tour doesn't stop the others, and its pictures still get their rows.
    allOk &= WalkOnEveryScreen(options, tour);
    AddRows(page, options, tour, windows);
  }
  if (page.view().empty()) throw std::runtime_error("There is no tour " + options.tour);
  std::ofstream(options.folder + "/index.html") << "<!doctype html><title>Tilenook</title>\n" << page.view();
  // One tour alone can't show all windows, so the check is left out when a tour was named. It
  // comes before allOk, so missing windows are reported after a failed tour too.
  return (!options.tour.empty() || ShowsEveryWindow(windows)) && allOk;
}

}  // namespace
}  // namespace tilenook

int main(int argc, char** argv) try {
  CLI::App app("Pictures every screen at 4:3, 16:9 and 21:9. Fails when a window has no picture.");
  tilenook::Options options;
  app.add_option("folder", options.folder, "Gets the pictures and index.html")->required();
  app.add_option("--language", options.language, "The system's language")->capture_default_str();
  app.add_option("--tour", options.tour, "Only this tour, such as hub");
  app.add_flag("--dry-run", options.isDry, "Walk the tours on every screen, without drawing");
  CLI11_PARSE(app, argc, argv);
  tilenook::Log::SetConsoleLevel(tilenook::LogLevel::Error);
  return tilenook::MakeSheet(options) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "contact_sheet: {}\n", error.what());
  return 1;
}
