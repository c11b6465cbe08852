/*
 * Turns a short level text into a level file with the asset tool, plays it in the running game and
 * writes the board out as text. Play makes the driver on its first call and reuses it on later
 * ones. Tap and Swap send one command and then Settle, so that Board and the counters are read
 * from a board at rest.
 */
#include "support/game/level_test.h"

#include <fmt/format.h>

#include <cstdlib>

#include "board/level/level_data.h"
#include "drive/commands.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace tilenook {
namespace {

constexpr double kSettleSeconds = 120;
// So that any record counts as being among the normal levels.
constexpr int kLevelCount = 1000;

// The space after the name keeps "goal" from matching a line such as "goals 3", and trimming
// admits the indented lines of a raw string.
bool HasSetting(std::string_view source, const std::string& name) {
  return std::ranges::any_of(Split(source, "\n"),
                             [&](auto& line) { return Trim(line).starts_with(name + " "); });
}

std::string Describe(const ISlotContent& content) {
  if (const auto* layered = content.As<ILayered>())
    return fmt::format("{}:{}", content.Name(), layered->layer);
  if (content.Name() != "SimpleChip") return content.Name();
  // The mask leads from the written colour to the one in play, so it is searched by value: a chip
  // written with colour 1 prints as "g", whatever colour it is played in.
  for (const auto& [written, inPlay] : SessionInfo::current->colorMask) {
    if (inPlay == content.GetColor()) return {"rgbypc"[static_cast<int>(written)]};
  }
  return "*";
}

std::string Describe(const Slot* slot) {
  if (!slot) return "-";
  // "=" marks a slot whose chip names another slot as its own, so that the chip is described in
  // one place.
  const std::string chip = !slot->chip ? "_" : slot->chip->slot == slot ? Describe(*slot->chip) : "=";
  return slot->block ? chip + "+" + Describe(*slot->block) : chip;
}

}  // namespace

std::string LevelTest::Compile(std::string_view source) const {
  std::string text = "rule tap\nmoves 20\ncolors 6\nstars 9000 9500 9999\n";
  if (!HasSetting(source, "goal")) text += "goal stars\n";
  if (!HasSetting(source, "spawn")) text += "spawn none\n";

  const std::string stem = options.home + "/test_level";
  Files::WriteAtomically(stem + ".txt", text + std::string(source));
  Files::WriteAtomically(stem + ".legend",
                         Files::Read(SOURCE_FOLDER "/assets/levels/legend.txt").value() + extraLegend);
  // The shell creates the .xml even when the tool fails, so the exit status is checked before the
  // file is read.
  const std::string command = fmt::format(
      "'{2}' '{0}/tools/assets/levels.py' '{1}.txt' '{1}.legend' > '{1}.xml'", SOURCE_FOLDER, stem, PYTHON);
  if (std::system(command.c_str()) != 0) throw std::invalid_argument("The level does not compile");
  return Files::Read(stem + ".xml").value();
}

void LevelTest::Play(std::string_view source) {
  // Set before StartReturning, which starts the game from `options`; the override serves a later
  // Play, when the game already runs.
  LevelData::Instance().levelOverride = options.level = Compile(source);
  if (!driver) StartReturning(record);
  LevelData::Instance().Init({.levelCount = kLevelCount});
  StartLevelAtOnce(*driver);
}

void LevelTest::Tap(int x, int y) {
  Do(fmt::format("cell {} {}", x, y));
  Settle();
}

void LevelTest::Swap(int2 from, int2 to) {
  Do(fmt::format("swap {} {} {} {}", from.x, from.y, to.x, to.y));
  Settle();
}

void LevelTest::Settle() {
  // The rule still waits while two chips change places.
  int quietFrames = 0;
  const auto isQuiet = [&] {
    const PlayingMode mode = SessionInfo::Mode();
    if (mode == PlayingMode::NA || mode == PlayingMode::YouWin || mode == PlayingMode::YouLose) return true;
    const bool moving = ISlotContent::gravityLockers.Any() ||
                        ILiveContent::Contains<IChip>([](IChip& chip) { return chip.falling; });
    // One restless frame starts the count again. At 60 frames per second the board must stay quiet
    // for 31 frames in a row.
    quietFrames = mode == PlayingMode::Wait && !moving ? quietFrames + 1 : 0;
    return quietFrames > options.fps / 2;
  };
  if (!driver->RunUntil(isQuiet, kSettleSeconds)) throw std::runtime_error("The board does not settle");
}

std::string LevelTest::Board() {
  const area board = Level().design.Area();
  std::vector<std::string> rows;
  for (int y = board.Up(); y >= 0; --y) {
    std::vector<std::string> cells;
    for (int x = 0; x < board.Width(); ++x) cells.push_back(Describe(Slot::HasSlot(x, y)));
    rows.push_back(Join(cells, " "));
  }
  return Join(rows, " / ");
}

}  // namespace tilenook
