/*
 * Plays a running level to its end through taps and drags. PlayMoves waits until a move is due,
 * makes the best rated one and goes on until the mode after a wait is no longer Wait; Play then
 * also waits for the ending to finish. A wait that outlasts its limit throws, so a stuck level
 * cannot block the run.
 */
#include "bot/level_bot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "board/field/slot.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/session_info.h"
#include "bot/move_rating.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr double kPatience = 300;    // game seconds for one move's consequences, or for the end bonus
constexpr double kMoveSeconds = 15;  // until a tap or swipe has been paid for
constexpr float kWhim = 0.15f;       // so that it does not dig in the same wrong place for ever

SessionInfo& Level() { return *SessionInfo::current; }
bool HasWon() { return Level().IsCompleteTarget(); }
bool HasLost() { return SessionInfo::Mode() == PlayingMode::YouLose; }

Vec2 PixelOf(int2 cell) { return Driver::PixelOf(Slot::HasSlot(cell)->GetNode().Position()); }

void Require(bool happened) {
  if (!happened) throw std::runtime_error(fmt::format("The level hangs in the mode {}", PlayingModeName()));
}

}  // namespace

LevelBot::LevelBot(Driver& driver) : driver(driver), random(driver.Options().seed) {}

LevelResult LevelBot::PlayMoves() {
  // Level() dereferences `current`, so that has to be tested before the rule.
  if (!SessionAssistant::main || !SessionInfo::current || !Level().rule)
    throw std::runtime_error("No level is running");
  for (WaitForTurn(); SessionInfo::Mode() == PlayingMode::Wait; WaitForTurn()) MakeMove();
  // Taken before Play waits for the ending, so whatever that adds to the score is not in it.
  return {.won = !HasLost(), .movesLeft = Level().GetMovesCount(), .score = Level().GetScore()};
}

LevelResult LevelBot::Play() {
  const LevelResult result = PlayMoves();
  const auto isOver = [&] {
    return result.won ? !SessionInfo::IsPlaying()
                      : SessionAssistant::main->paused && CPanel::uiAnimation == 0;
  };
  Require(driver.RunUntil(isOver, kPatience));
  return result;
}

void LevelBot::WaitForTurn() {
  // Once play has stopped, only the rule's disappearance counts. The Wait mode alone is not
  // enough: with the target complete, another move would be made in a level already won.
  const auto isDue = [] {
    if (!SessionInfo::IsPlaying()) return !Level().rule;
    return Level().rule->targetIsReached || HasLost() ||
           (SessionInfo::Mode() == PlayingMode::Wait && !HasWon());
  };
  Require(driver.RunUntil(isDue, kPatience));
}

void LevelBot::MakeMove() {
  std::vector<BotMove> moves = RateMoves();
  if (moves.empty()) throw std::runtime_error("The level waits for a move, but there is none");
  // A worth of 10 ends up between about 8.5 and 11.5, so it can beat a 12 but never a 20.
  for (BotMove& move : moves) move.worth *= random.Range(1 - kWhim, 1 + kWhim);
  const BotMove best = std::ranges::max(moves, {}, &BotMove::worth);

  const Ref<LevelRule> rule = Level().rule;
  // Noted before the input, as the move counts as taken once this value changes. A rule that has
  // gone counts too, and is tested first so that its date is not read.
  const int before = rule->moveDate;
  if (best.swipeTo) {
    driver.Drag(PixelOf(best.cell), PixelOf(*best.swipeTo));
  } else {
    driver.Tap(PixelOf(best.cell));
  }
  if (!driver.RunUntil([&] { return !rule || rule->moveDate != before; }, kMoveSeconds)) {
    throw std::runtime_error(fmt::format("The move at {} was not taken", best.cell.ToString()));
  }
}

}  // namespace tilenook
