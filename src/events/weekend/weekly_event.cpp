/*
 * Sets up the weekend once a run and records wins and losses. Init is tried at each start of the
 * hub until it succeeds: it builds the event from the configuration, has the stages loaded and
 * brings the saved progress in line. A package of stages may arrive after Initialized is set, so
 * readiness also asks for the stages themselves. A win goes out on the event bus, where this class
 * listens too.
 */
#include "events/weekend/weekly_event.h"

#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "events/remote_event_manager.h"
#include "events/weekend/event_bypass.h"
#include "frame/clock/game_time.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/event_bus.h"
#include "frame/event_bus_data.h"
#include "frame/save/save_manager.h"

namespace tilenook {
namespace {

// What a won stage counts as lost, so that replaying it after a fall-back comes with help.
constexpr int FAIL_COUNT_DEFAULT = 8;
constexpr int kLevelsShownLocked = 10;
constexpr int kLevelSets = 5;
constexpr int kHoursPerWeek = 168;

// The list only ever grows: entries stay as they are and new ones start at zero.
template <typename T>
void Pad(std::vector<T>& list, int size) {
  if (Count(list) < size) list.resize(size);
}

// With an entry for at least that many stages.
std::vector<int>& FailCounts(int stages) {
  auto& counts = SaveManager::playerData().weeklyEventFailCount;
  if (!counts) counts.emplace();
  Pad(*counts, stages);
  return *counts;
}

// Growing to stage + 1 entries keeps at() in range. Use the reference at once, since later growth
// may move the list.
int& FailCountOf(int stage) { return FailCounts(stage + 1).at(stage); }

}  // namespace

int WeeklyEvent::LevelSetAt(DateTime time) {
  const auto hours = static_cast<int64_t>((time - DateTime::Epoch()).TotalHours());
  // Rounds the hours up to whole weeks, then cycles through the sets: hour 0 gives 1, hours 1 to
  // 168 give 2, hour 169 gives 3, and after set 5 comes 1 again.
  return static_cast<int>((hours + kHoursPerWeek - 1) / kHoursPerWeek % kLevelSets) + 1;
}

WeeklyEventProgress* WeeklyEvent::Progress() {
  auto& progress = SaveManager::privateData().weeklyEventProgress;
  return progress ? &*progress : nullptr;
}

void WeeklyEvent::OnCreate() {
  EventBus::Subscribe<EventBusData::LevelCompleteData>(
      EventBusType::WEEKEND_LEVEL_COMPLETE, *this,
      [](EventBusData::LevelCompleteData win) { FailCountOf(win.af_level) = FAIL_COUNT_DEFAULT; });
}

void WeeklyEvent::Init() {
  // Starting the game afresh in the settings takes the progress away in the middle of a run.
  if (Initialized && !Progress()) SyncProgress();
  if (Initialized || !EventConfiguration()) return;
  if (!currentActiveEvent) {
    currentActiveEvent.emplace(EventConfiguration()->WERewards);
    dueSet = LevelSetAt(GameTime::Now());
  }
  const Event& event = *currentActiveEvent;
  const bool isDue = (event.HasStart() && !event.HasExpired()) || event.ShouldShowCountdown();
  // Nothing is marked as started here, so the next start of the hub tries again.
  if (!isDue || !CheckRequirement()) return;
  LoadStages();
  SyncProgress();
  Initialized = true;
}

bool WeeklyEvent::CheckRequirement() const {
  // currentActiveEvent exists only once Init has found a configuration, so testing it first also
  // guards the pointer.
  return currentActiveEvent && !stagesFailed && EventConfiguration()->AllowsWeeklyEvent();
}

void WeeklyEvent::LoadStages() {
  // This branch has the stages at once, so SyncProgress already sees their number; a fetched
  // package may come later.
  if (!Core::Instance().timeManager->IsServerTimeAvailable()) {
    return UseStages(EventLevels::Parse(Files::Read(Device::DataFolder() + "/EventLevel.xml").value_or("")));
  }
  const std::string set = std::to_string(dueSet);
  const auto onLoaded = [this, set](const PackageRef& package) {
    currentActiveEvent->levelSet = dueSet;
    UseStages(EventLevels::FromPackage(package, "eventlevel_" + set));
  };
  FetchEventPackage("weeklyevent_level_" + set, "weeklyevent_level", IfAlive(onLoaded));
}

void WeeklyEvent::UseStages(std::optional<EventLevels> leveling) {
  currentActiveEvent->leveling = std::move(leveling);
  stagesFailed = !currentActiveEvent->leveling;
  // SyncProgress may have run while the number of stages was still 0, so the fail counts get their
  // full length here too.
  FailCounts(currentActiveEvent->TotalLeveling());
}

void WeeklyEvent::SyncProgress() const {
  const Event& event = *currentActiveEvent;
  auto& progress = SaveManager::privateData().weeklyEventProgress;
  // Tested first, or progress without a date would count as outdated and be wiped. It takes this
  // weekend's end and keeps its stages.
  if (progress && progress->resetDate <= DateTime::Epoch()) {
    progress->resetDate = event.endDate;
  } else if (!progress || progress->resetDate <= GameTime::Server()) {
    // Progress whose weekend ended last Monday starts over with 5 tokens; on the Saturday before,
    // its date still lay ahead and everything was kept.
    progress = WeeklyEventProgress{.currentBypass = EventBypass::MaxBypass,
                                   .lastTimeCharged = GameTime::Now(),
                                   .resetDate = event.endDate};
    FailCounts(0).clear();
  }
  FailCounts(event.TotalLeveling());
  Pad(progress->rewardClaimed, Count(event.rewards));
  event.CheckForResetLevel();
}

bool WeeklyEvent::IsAnyEventAvailable() const {
  return CheckRequirement() && (currentActiveEvent->IsReady() || currentActiveEvent->ShouldShowCountdown());
}

bool WeeklyEvent::ShouldShowWindow() const {
  // The event also counts as available during the countdown, so the status narrows this to the
  // running weekend.
  return Initialized && IsAnyEventAvailable() && HasUnlocked() &&
         currentActiveEvent->Status() == EventStatus::OnProgress && !currentActiveEvent->IsComplete();
}

bool WeeklyEvent::HasUnlocked() { return SaveManager::publicData().currentLevelPlayed >= LEVEL_TO_UNLOCK; }

bool WeeklyEvent::CanShow() {
  // The button shows from level 20 on and is unlocked from 30.
  return SaveManager::publicData().currentLevelPlayed >= LEVEL_TO_UNLOCK - kLevelsShownLocked;
}

void WeeklyEvent::CompleteLevel(int movesLeft) const {
  if (!Initialized) return;
  // The old value is the index of the won stage: with 4 stages won, the message carries 4 and the
  // count becomes 5. The fail count must be read before the event goes out, because the handler in
  // OnCreate overwrites it with 8.
  const int stage = Progress()->currentLevel++;
  const EventBusData::LevelCompleteData win{stage, FailCountOf(stage), currentActiveEvent->levelSet,
                                            movesLeft};
  EventBus::TriggerEvent(EventBusType::WEEKEND_LEVEL_COMPLETE, win);
  // Saved after the handlers have run, so that what they change is kept as well.
  SaveManager::SaveGame();
}

void WeeklyEvent::FailLevel() const {
  if (!Initialized) return;
  // The number of stages won is the index of the stage being played, so the loss counts against
  // that one.
  ++FailCountOf(Progress()->currentLevel);
  SaveManager::SaveGame();
}

}  // namespace tilenook
