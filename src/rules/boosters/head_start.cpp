/*
 * Places power-ups from two sources: the boosters chosen before the level, after any quest jars,
 * and lists of words such as "2 bomb". Each request runs as a routine that marks the field busy,
 * drops its power-ups one after another through PowerUpSpots, waits for the effects and clears its
 * mark.
 */
#include "rules/boosters/head_start.h"

#include "board/field/field_assistant.h"
#include "board/level/level_data.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "frame/testing/testing_manager.h"
#include "progression/game_status.h"
#include "rules/boosters/power_up_spots.h"
#include "services/analytics/wrapper_class.h"
#include "services/tables/booster_data.h"

namespace tilenook {
namespace {

constexpr int kPerHeadStart = 2;

}  // namespace

void HeadStart::SetBusy(bool busy) {
  // A count, because routines may overlap: with two under way it goes 1, 2, 1, 0, and the flag
  // drops only at the last step.
  placements += busy ? 1 : -1;
  FieldAssistant::main->isAddingHeadStartBooster = placements > 0;
}

RoutineHandle HeadStart::AddHeadStartBooster(QuestSteps steps) { return StartRoutine(Adding(steps)); }

Routine HeadStart::Adding(QuestSteps steps) {
  SetBusy(true);
  // Taken at once, so that they are placed once: not again by a second call, nor in the next level.
  const auto rows = std::exchange(LevelData::Instance().usedBoosterID, {});
  // The first call uses up the flag even where the jars stay shut, such as outside a normal level.
  const bool isFirst = std::exchange(firstInit, false);
  // Jars and drops share one pool, so no cell is given out twice; shared ownership also lets the
  // flying rewards hold on to it.
  const auto spots = std::make_shared<PowerUpSpots>();
  if (isFirst && LevelData::Instance().IsNormalLevel() && !TestingManager::TESTING_BUILD()) {
    if (steps.monday > 0) co_await OpenMondayJar(steps.monday, spots);
    if (steps.wednesday > 0) co_await OpenWednesdayJar(steps.wednesday, spots);
  }

  GameStatus::Instance().Add(Status::use_boosters, Count(rows));
  std::vector<std::string> names;
  for (const BoosterDataRow* row : rows) {
    names.push_back(row->name);
    // "Double_Bomb" becomes "bomb" and is then placed twice, like every known row.
    const PowerUpKind* kind = PowerUpKind::Draw(ReplaceAll(ToLower(row->name), "double_", ""));
    if (!kind) continue;
    if (isFirst) LevelData::AddLevelSpendingData(kind->headStartCounter, kPerHeadStart);
    for (int i = 0; i < kPerHeadStart; ++i) co_await spots->Drop(*kind);
  }

  // Landing rewards add effects to the pool, so Finish has to wait for the last of them.
  co_await WaitWhile([this] { return flights > 0; });
  co_await spots->Finish();
  if (!names.empty()) WrapperClass::LogEvent("Use Boosters", {{"Boosters", Join(names, ",")}});
  SetBusy(false);
}

void HeadStart::SummonBooster(std::vector<std::string> boosters, Action onComplete) {
  StartRoutine(SummonBoosterCor(std::move(boosters), std::move(onComplete)));
}

Routine HeadStart::SummonBoosterCor(std::vector<std::string> boosters, Action onComplete) {
  SetBusy(true);
  PowerUpSpots spots;
  const PowerUpKind* kind = nullptr;  // an entry of an unknown kind repeats the one before
  for (const std::string& entry : boosters) {
    const std::vector<std::string> words = Split(entry, " ");
    if (const PowerUpKind* named = PowerUpKind::Draw(ToLower(words.back()))) kind = named;
    // "2 bomb" gives 2. A count that does not parse, or no known kind so far, gives 0 and places
    // nothing.
    const int count = kind ? ParseInt(words.front()).value_or(0) : 0;
    for (int i = 0; i < count; ++i) co_await spots.Drop(*kind);
    co_await NextFrame();
  }
  co_await spots.Finish();
  SetBusy(false);
  Invoke(onComplete);
}

}  // namespace tilenook
