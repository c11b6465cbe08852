/*
 * Owns the session being played and answers questions about its moves, score, stars and goals.
 * BurnMove, AddMoves and AddScorePoint store the new value before raising their events, so
 * listeners read the current state. Questions about completion and about what is left consult
 * completeTarget first, a latch that holds even when the goals themselves are gone.
 */
#include "board/session/session_info.h"

#include "board/field/slot.h"
#include "board/scene/game_camera.h"
#include "board/session/project.h"
#include "progression/game_status.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"
#include "services/profile/user.h"

namespace tilenook {
namespace {

std::unique_ptr<SessionInfo> owned;

}  // namespace

void SessionInfo::MakeCurrent(std::unique_ptr<SessionInfo> session) {
  // Destroys the former session, so pointers into it end here. A null session leaves current
  // empty.
  owned = std::move(session);
  current = owned.get();
}

PlayingMode SessionInfo::Mode() {
  return current && current->rule ? current->rule->GetMode() : PlayingMode::NA;
}

bool SessionInfo::WaitsForMove() { return current && current->rule && current->rule->WaitsForMove(); }

bool SessionInfo::BurnMove() {
  // Nothing is counted or raised when no move is left. Past this check the rule must exist.
  if (OutOfLimit()) return false;
  ++rule->moveDate;
  --design.movesCount;
  GameStatus::Instance().Add(Status::use_moves, 1);
  onUpdateTournamentProgress.Raise(design.movesCount);
  return true;
}

void SessionInfo::AddMoves(int count) {
  design.movesCount += count;
  onUpdateTournamentProgress.Raise(design.movesCount);
}

void SessionInfo::AddScorePoint(int count) {
  score += count;
  Project::onScoreChanged.Raise();
  // exchange stores the new count and returns the old one, so a jump over two thresholds raises
  // the event once, not twice.
  if (std::exchange(starCount, GetStarCount()) != GetStarCount()) Project::onReachedTheStar.Raise();
}

int SessionInfo::GetStarCount() const {
  // Tested from the top, so the thresholds must rise. With 100, 200 and 300, a score of 200 or 250
  // gives 2.
  if (score >= design.thirdStarScore) return 3;
  if (score >= design.secondStarScore) return 2;
  return score >= design.firstStarScore ? 1 : 0;
}

// Without goals the answer is true, since all_of holds for an empty list.
bool SessionInfo::IsCompleteTarget() {
  // Goals that went with the board were not reached.
  completeTarget =
      completeTarget || std::ranges::all_of(goals, [](auto& goal) { return goal && goal->IsComplete(); });
  return completeTarget;
}

ILevelGoal* SessionInfo::FindGoal(Test test) const {
  const auto found = std::ranges::find_if(goals, [&](const auto& goal) { return goal && test(*goal); });
  return found == goals.end() ? nullptr : found->Get();
}

ILevelGoal* SessionInfo::FindCollectionGoal(Test targetTest) const {
  for (const Ref<ILevelGoal>& goal : goals) {
    const auto* collection = goal.As<ICollectionGoal>();
    if (collection && targetTest(collection->Target())) return goal.Get();
  }
  return nullptr;
}

bool SessionInfo::IsCompleteGoal(const ILevelGoal* goal) const {
  return completeTarget || !goal || goal->IsComplete();
}

int SessionInfo::TargetLeft(const ILevelGoal* goal) const {
  if (completeTarget) return 0;
  if (!goal) Log::Warning("No Goals found for this Target");
  return goal ? goal->GetCurrentTargetLeft() : 0;
}

int SessionInfo::GetColorTargetVariant() const {
  const ILevelGoal* goal = FindGoal(&IsOfKind<IColorGoal>);
  if (!goal) Log::Warning("No ColorCollectionGoal found");
  return goal ? goal->As<IColorGoal>()->GetColorVariant() : 0;
}

std::vector<std::string> SessionInfo::SessionEventKeys() const {
  CurrentUser* user = CurrentUser::main.get();
  const User::LevelStatistic past = user ? user->sessions[Level()] : User::LevelStatistic{};
  const auto line = [](const char* label, int value) { return label + std::to_string(value); };
  return {
      line("Level Number:", Level()),          line("Score:", score),
      line("Best Score:", past.bestScore),     line("Total Session Count:", user ? user->sessionCount : 0),
      line("Session Count:", past.totalCount), line("Successed Count:", past.successedCount),
      line("Failed Count:", past.failedCount), line("Escaped Count:", past.escapedCount)};
}

bool SessionInfo::DeepIndexUpdate(bool force) {
  if (!design.deep) return false;
  // The lambda captures nothing because Test is a plain function pointer. Finished deep goals are
  // passed over, so the next unfinished one steers the window.
  const ILevelGoal* goal = FindGoal([](const ILiveContent& candidate) {
    return candidate.Is<IDeepLevelGoal>() && !candidate.As<ILevelGoal>()->IsComplete();
  });
  if (!goal) return false;

  const int wanted = deepIndex + goal->As<IDeepLevelGoal>()->ChangeDeepIndex();
  // With a deepHeight of 20 and a height of 9, a window at 9 asked to move by 4 stops at 11. The
  // height must not exceed deepHeight, as std::clamp needs its bounds in order.
  const int next = std::clamp(wanted, 0, design.deepHeight - design.Height());
  // A forced update recalculates the slots even when the index stays the same, leaves the camera
  // alone and still returns true.
  if (next == deepIndex && !force) return false;
  deepIndex = next;
  activeArea = {{0, deepIndex}, design.fieldSize};
  Slot::CalculateActiveSlots();
  if (!force) GameCamera::main->ShowField();
  return true;
}

}  // namespace tilenook
