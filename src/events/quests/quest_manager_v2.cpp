/*
 * Decides which weekday quest runs now and moves its saved step by the results of normal levels.
 * UpdateQuestStatus first stores an outcome, and UpdateStep later turns it into a step and clears
 * it; neither has any effect while no quest is active. Step, outcome and reset date live in the
 * private save data, while end dates are cached in memory. CurrentStep only reads, so UpdateStep
 * has to run before a new week's step shows as 0.
 */
#include "events/quests/quest_manager_v2.h"

#include <array>

#include "engine/core/lists.h"
#include "events/common/schedule.h"
#include "events/quests/quest_view.h"
#include "events/remote_event_manager.h"
#include "frame/clock/game_time.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"

namespace tilenook {
namespace {

struct Rules {
  std::array<Weekday, 2> activeDays;
  Weekday GOAL;  // its 00:00 ends the period
  int LEVEL_TO_SHOW;
  int LEVEL_TO_UNLOCK;
  std::string_view debugWord;
  // Pointers to members let the same code read and write either quest's own fields in the save.
  int PrivateData::* step;
  DateTime PrivateData::* resetDate;
};

constexpr std::array kQuests = {QuestType::ZuvaruVuvoda, QuestType::DaruvezIdadidero};

constexpr Rules kMonday{
    .activeDays = {Weekday::Monday, Weekday::Tuesday},
    .GOAL = Weekday::Wednesday,
    .LEVEL_TO_SHOW = 90,
    .LEVEL_TO_UNLOCK = 100,
    .debugWord = "MF",
    .step = &PrivateData::zuvaruVuvodaStep,
    .resetDate = &PrivateData::zuvaruVuvodaResetDate,
};
constexpr Rules kWednesday{
    .activeDays = {Weekday::Wednesday, Weekday::Thursday},
    .GOAL = Weekday::Friday,
    .LEVEL_TO_SHOW = 40,
    .LEVEL_TO_UNLOCK = 50,
    .debugWord = "WW",
    .step = &PrivateData::daruvezIdadideroStep,
    .resetDate = &PrivateData::daruvezIdadideroResetDate,
};

bool IsMondays(QuestType quest) { return quest == QuestType::ZuvaruVuvoda; }
const Rules& RulesOf(QuestType quest) { return IsMondays(quest) ? kMonday : kWednesday; }
int& SavedStep(QuestType quest) { return SaveManager::privateData().*RulesOf(quest).step; }
int LevelsWon() { return SaveManager::publicData().currentLevelPlayed; }

// A win adds one step up to the total: on Monday's ladder 9 gives 10, and 10 stays 10. Otherwise
// Monday's quest loses one step, never going below 0, while Wednesday's falls straight to 0.
int StepAfter(QuestType quest, int step, bool isWon) {
  const int total = QuestTotalSteps(quest);
  if (isWon) return std::min(step, total - 1) + 1;
  return IsMondays(quest) ? std::clamp(step - 1, 0, total) : 0;
}

}  // namespace

bool QuestManagerV2::CanShowQuest(QuestType quest) { return LevelsWon() >= RulesOf(quest).LEVEL_TO_SHOW; }
bool QuestManagerV2::HasUnlocked(QuestType quest) { return LevelsWon() >= RulesOf(quest).LEVEL_TO_UNLOCK; }
// Wednesday's quest unlocks at 50, so level 51 is the first to count.
int QuestManagerV2::FirstLevel(QuestType quest) { return RulesOf(quest).LEVEL_TO_UNLOCK + 1; }

// Needs a configuration to be present, which IsQuestAvailable checks before it calls this.
bool QuestManagerV2::CanActivateQuest(QuestType quest) {
  const RemoteEventData& configuration = *EventConfiguration();
  return IsMondays(quest) ? configuration.AllowsZuvaruVuvoda() : configuration.AllowsDaruvezIdadidero();
}

bool QuestManagerV2::IsQuestAvailable(QuestType quest) {
  if (!EventConfiguration()) return false;
  // Forcing skips the level, clock, weekday and switch tests, but IsActive still requires the
  // unlocking level.
  if (EventConfiguration()->IsForced(RulesOf(quest).debugWord)) return true;
  return CanShowQuest(quest) && Core::Instance().timeManager->IsServerTimeAvailable() &&
         Contains(RulesOf(quest).activeDays, GameTime::Now().DayOfWeek()) && CanActivateQuest(quest);
}

std::optional<QuestType> QuestManagerV2::CurrentQuestType() {
  for (const QuestType quest : {QuestType::DaruvezIdadidero, QuestType::ZuvaruVuvoda}) {
    if (IsQuestAvailable(quest)) return quest;
  }
  return std::nullopt;
}

DateTime QuestManagerV2::EndDate(QuestType quest) {
  DateTime& end = _endDate[quest];
  // A date that has passed is replaced by the next one, so a session that runs over the end of a
  // period moves on to the following week.
  if (end <= GameTime::Now()) end = Schedule::Next(RulesOf(quest).GOAL);
  return end;
}

int QuestManagerV2::CurrentStep(QuestType quest) {
  return IsActive(quest) ? std::min(SavedStep(quest), QuestTotalSteps(quest)) : 0;
}

QuestSteps QuestManagerV2::CurrentSteps() {
  return {CurrentStep(QuestType::ZuvaruVuvoda), CurrentStep(QuestType::DaruvezIdadidero)};
}

void QuestManagerV2::ResetFinishedPeriod(QuestType quest) {
  DateTime& resetDate = SaveManager::privateData().*RulesOf(quest).resetDate;
  if (Settings::cheatActivate || resetDate > GameTime::Now()) return;
  // With no date recorded yet there is no earlier period to drop, so the step is kept and only the
  // date is set.
  if (resetDate > DateTime::Epoch()) SavedStep(quest) = 0;
  resetDate = EndDate(quest);
  SaveManager::SaveGame();
}

void QuestManagerV2::UpdateStep(QuestType quest) {
  if (!IsActive(quest)) return;
  // Has to come before the outcome is applied: with Monday's step 5 left from last week, a win now
  // gives 1 and not 6.
  ResetFinishedPeriod(quest);
  const auto status = static_cast<QuestStatus>(SaveManager::privateData().questStatus);
  if (status != QuestStatus::Won && status != QuestStatus::NotWon) return;
  SavedStep(quest) = StepAfter(quest, SavedStep(quest), status == QuestStatus::Won);
  // One save for both, so that an outcome is never applied twice.
  UpdateQuestStatus(QuestStatus::None);
}

void QuestManagerV2::UpdateSteps() {
  for (const QuestType quest : kQuests) UpdateStep(quest);
}

void QuestManagerV2::UpdateQuestStatus(QuestStatus status) {
  int& saved = SaveManager::privateData().questStatus;
  // Saves only on a real change, and only while at least one quest can use the outcome.
  if (saved == static_cast<int>(status) || std::ranges::none_of(kQuests, IsActive)) return;
  saved = static_cast<int>(status);
  SaveManager::SaveGame();
}

void QuestManagerV2::ForceSetActivation(QuestType quest, bool isOn) {
  if (!EventConfiguration()) return;
  RemoteEventData& configuration = Core::Instance().remoteEventManager->remoteEventData.value();
  (IsMondays(quest) ? configuration.canZuvaruVuvoda : configuration.canDaruvezIdadidero) = isOn;
}

bool QuestManagerV2::IsAnyViewOnScreen() {
  // An entry stays in the map after its view has gone, so the Ref is tested and not the map's
  // size.
  return std::ranges::any_of(activeView, [](const auto& entry) { return static_cast<bool>(entry.second); });
}

}  // namespace tilenook
