/*
 * Drives a level as a state machine: SessionPipeline runs the steps of one mode, and a step ends
 * the mode by yielding the next. After a move, Matching and Gravity alternate until the board is
 * quiet, then Reaction, Shuffle and TargetChecking lead back to Wait, or on to the bonus or a
 * loss. The reactors list, hasDrop and matchDate carry the state of a turn from one mode to
 * another. Code after a yield relies on not being resumed.
 */
#include "board/field/slot.h"
#include "board/field/slot_generator.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/boosters/booster_ads.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/boosters/booster_panel.h"
#include "rules/boosters/i_booster.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"
#include "rules/score/feedback.h"

namespace tilenook {
namespace {

// How long the board must be free of gravity lockers before the matching counts as over.
constexpr float kSettleSeconds = 0.1f;
// With this many moves left, the boosters call attention to themselves, and the pictures that the level's end
// shows start to be decoded.
constexpr int kFewMoves = 5;

SessionInfo& Level() { return *SessionInfo::current; }

bool IsBoardSettled() {
  return !ILiveContent::Contains<IChip>([](IChip& chip) { return chip.falling; }) &&
         !ILiveContent::Contains<SlotGenerator>(
             [](SlotGenerator& generator) { return generator.IsRefilling(); });
}

Wait WaitForFlights() {
  return WaitWhile([] { return ISlotContent::targetCollectionLockers.Any(); });
}

// "BalloonReaction" is needed where there is a "Balloon" or a "BalloonGoal".
bool IsNeeded(const Reaction& reaction) {
  const std::string goalName = ReplaceAll(reaction.name, "Reaction", "Goal");
  return Scene::Find(ReplaceAll(reaction.name, "Reaction", "")) ||
         std::ranges::any_of(Level().goals, [&](const auto& goal) { return goal->Name() == goalName; });
}

}  // namespace

Routine LevelRule::SessionPipeline(PlayingMode current) {
  co_await PreSessionModes(current);
  co_await SessionModes(current);
  co_await PostSessionModes(current);
}

Routine LevelRule::SessionModes(PlayingMode /*current*/) { co_return; }

Routine LevelRule::PreSessionModes(PlayingMode current) {
  switch (current) {
    case PlayingMode::Wait: PrepareForMove(); break;
    case PlayingMode::Matching: PrepareForMatching(); break;
    case PlayingMode::Reaction: co_await RunNextReaction(); break;
    case PlayingMode::Shuffle: co_await CheckForMoves(); break;
    case PlayingMode::TargetChecking: co_await CheckTargets(); break;
    case PlayingMode::Bonus: co_await RunBonus(); break;
    case PlayingMode::YouWin: co_await Win(); break;
    case PlayingMode::YouLose: co_await Lose(); break;
    case PlayingMode::Booster:
      if (Level().mBooster) co_await BoosterAssistant::main->Run(*Level().mBooster);
      // Cleared before the mode changes, or the next WaitForMove would see the booster and start
      // it again.
      Level().mBooster = nullptr;
      co_yield PlayingMode::Gravity;
      break;
    default: break;
  }
}

Routine LevelRule::PostSessionModes(PlayingMode current) {
  switch (current) {
    case PlayingMode::Wait: co_await WaitForMove(); break;
    case PlayingMode::Matching: co_await WaitForMatches(); break;
    case PlayingMode::Gravity:
      co_await NextFrame();
      co_await WaitWithDelay(IsBoardSettled, 0);
      co_yield PlayingMode::Matching;
      break;
    case PlayingMode::TargetChecking:
      // Reached only with the goals complete, as CheckTargets yields another mode in its other
      // cases.
      if (!targetIsReached) co_await CelebrateGoals();
      co_yield PlayingMode::Bonus;
      break;
    default: break;
  }
}

bool LevelRule::IsEndNear(PlayingMode next) {
  return next == PlayingMode::YouWin || next == PlayingMode::YouLose || Level().GetMovesCount() <= kFewMoves;
}

void LevelRule::PrepareForMove() {
  // Done at the first Wait only: reactions that this level has no use for are dropped for good, so
  // later turns need not consider them.
  if (!std::exchange(hasInit, true)) {
    std::erase_if(reactions, [](const auto& reaction) { return !IsNeeded(*reaction); });
    needToFilledChipList = GetNeedToFilledChips();
  }
  if (std::exchange(isGenerateBomb, false)) DialogueChannels::DialogueEvent.Raise("generated_bomb_landing");
  Project::onStartWaitingNextMove.Raise();
  // The count that a move costing one will leave. From 20 moves this is 19, so RunNextReaction
  // keeps the Move reactions after such a move; a booster that spends none leaves 20, and they are
  // dropped.
  eachMoveReaction = Level().GetMovesCount() - 1;
  // Refilled for every turn with borrowed pointers. The reactions list owns the objects and must
  // not lose any while a turn is under way.
  reactors.clear();
  for (const auto& reaction : reactions) reactors.push_back(reaction.get());
}

Routine LevelRule::WaitForMove() {
  while (GetMode() == PlayingMode::Wait && !Level().mBooster) {
    // Catches goals that become complete while the board is idle, without asking for another move.
    if (!targetIsReached && Level().IsCompleteTarget()) co_yield PlayingMode::TargetChecking;
    co_await NextFrame();
  }
  // The loop ends for a booster or because the mode was changed elsewhere; in the second case that
  // mode is passed on.
  co_yield Level().mBooster ? PlayingMode::Booster : GetMode();
}

void LevelRule::PrepareForMatching() {
  startMatchingDate = matchDate;
  // The exchange returns the old count, so a change from 20 to 19 reopens the reactions. With the
  // count unchanged hasDrop stays as it is, and once true it sends RunNextReaction straight to
  // Shuffle.
  if (std::exchange(lastReactionMove, Level().GetMovesCount()) != Level().GetMovesCount()) hasDrop = false;
}

Routine LevelRule::WaitForMatches() {
  bool wasLocked = false;
  // Any lock sets the quiet time back to zero. With frames of 0.04 seconds it takes three free
  // ones in a row, 0.04, 0.08 and 0.12, to pass the limit.
  for (float quiet = 0; quiet <= kSettleSeconds;) {
    const bool locked = ISlotContent::gravityLockers.Any();
    wasLocked = wasLocked || locked;
    quiet = locked ? 0 : quiet + Time::Delta();
    co_await NextFrame();
  }
  // A lock seen on the way or a new match date means that the board has changed, so it must fall
  // and be matched again before any reaction.
  co_yield wasLocked || matchDate != startMatchingDate ? PlayingMode::Gravity : PlayingMode::Reaction;
}

Routine LevelRule::RunNextReaction() {
  if (eachMoveReaction != Level().GetMovesCount()) {
    std::erase_if(reactors,
                  [](const Reaction* reaction) { return reaction->GetReactionType() == ReactionType::Move; });
  }
  if (hasDrop) co_yield PlayingMode::Shuffle;
  // With no reaction left, the board gets one last round of gravity; hasDrop then leads the next
  // visit to Shuffle.
  if (reactors.empty()) {
    hasDrop = true;
    co_yield PlayingMode::Gravity;
  }

  // Stands if the reaction reports nothing; of several reports, the last one counts.
  ReactionResult result = ReactionResult::Complete;
  for (const Routine logic = reactors.front()->React(); logic.Step();) {
    if (const auto* reported = logic.Yielded<ReactionResult>()) result = *reported;
    co_await NextFrame();
  }
  // A reaction that asks to be repeated stays at the front and runs again once the board has
  // settled.
  if (result != ReactionResult::GravityAndRepeate) reactors.erase(reactors.begin());
  // The last reaction brings its own round of gravity, so the extra one above is not needed.
  if (result == ReactionResult::Gravity && reactors.empty()) hasDrop = true;
  co_yield result == ReactionResult::Complete ? PlayingMode::Reaction : PlayingMode::Gravity;
}

Routine LevelRule::CheckForMoves() {
  if (IsThereAnyMoves()) {
    Level().Save();
    co_yield PlayingMode::TargetChecking;
  }
  // Collections still in flight must land before the chips are rearranged and the goals are read.
  co_await WaitForFlights();
  if (Shuffle(false)) {
    if (!Level().IsCompleteTarget()) Feedback::Play("Shuffle");
    co_yield PlayingMode::Matching;
  }
  co_yield Level().IsCompleteTarget() ? PlayingMode::TargetChecking : PlayingMode::YouLose;
}

Routine LevelRule::CheckTargets() {
  co_await WaitForFlights();
  // Tested before the move limit, so a last move that completes the goals wins.
  if (Level().IsCompleteTarget()) {
    Project::onAllTargetsIsReached.Raise();
    Level().Save(true);
    ApproachTheEnd();
    co_return;
  }
  if (Level().OutOfLimit()) co_yield PlayingMode::YouLose;
  // Equality makes the call for attention at exactly five moves, not again at four or three.
  if (Level().GetMovesCount() == kFewMoves) {
    BoosterPanel::main->TweenAllBoosters();
    BoosterAds::main->ShowBoosterAdsButton();
  }
  co_yield PlayingMode::Wait;
}

}  // namespace tilenook
