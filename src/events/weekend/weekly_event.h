#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "events/common/event_levels.h"
#include "events/common/schedule.h"
#include "events/remote_event_data.h"
#include "frame/clock/game_time.h"
#include "frame/rewards/regular_data.h"
#include "frame/singleton.h"

namespace tilenook {

struct WeeklyEventProgress;

// The weekend event: a path of stages with chests along it, open from Friday 00:00 to Monday 00:00 UTC and
// announced on Thursday. Its dates, stages and chests are fixed for the run.
class WeeklyEvent : public Singleton<WeeklyEvent> {
 public:
  static constexpr int LEVEL_TO_UNLOCK = 30;

  // One weekend.
  class Event {
   public:
    static constexpr int FIRST_CHECKPOINT = 3;
    static constexpr int SECOND_CHECKPOINT = 7;
    static constexpr std::array kChestSkins = {"chestsmall", "chestmedium", "chestbig"};

    // The weekend that is running, or else the next; on a Monday, one that has expired.
    explicit Event(const std::vector<WeeklyEventReward>& chests);

    EventStatus Status() const;
    bool HasStart() const { return startDate < GameTime::Now(); }
    bool HasExpired() const { return endDate < GameTime::Now(); }
    bool IsReady() const { return HasStart() && !HasExpired() && leveling; }
    bool ShouldShowCountdown() const;
    double GetEventTimeLeft() const { return HasExpired() ? -1 : Schedule::SecondsUntil(endDate); }
    double GetCountdownTimeLeft() const { return Schedule::SecondsUntil(startDate); }

    // The number of stages won, which is also the index of the next.
    int CurrentLevel() const;
    int TotalLeveling() const { return leveling ? leveling->Count() : 0; }
    int CurrentCheckPoint() const;
    bool IsComplete() const { return leveling && CurrentLevel() >= TotalLeveling(); }
    // Throws when there is no such stage.
    LevelDesign GetCurrentLevelDesign() const;
    // Falls back to the check point if the tokens have run out, and saves.
    void CheckForResetLevel() const;

    // The index of the first chest that is neither claimed nor left behind.
    std::optional<int> GetNextReward() const;
    bool IsClaimed(int chest) const;
    // One option of each of the chest's groups, rolled anew at every call.
    std::vector<RegularData> GetRewardsData(int chest) const;
    // Marks the next chest; paying is the caller's job.
    void ClaimReward(bool containSeasonalCoupon) const;

    DateTime countdownStartDate;
    DateTime startDate;
    DateTime endDate;
    std::vector<WeeklyEventReward> rewards;
    std::optional<EventLevels> leveling;
    int levelSet = 0;  // stays 0 for the stages of the data folder
  };

  // Which of the five packages of stages is due. It changes on Thursdays at 01:00.
  static int LevelSetAt(DateTime time);
  // Null until the first weekend has been set up.
  static WeeklyEventProgress* Progress();

  // At every start of the hub; it does nothing once the event has started.
  void Init();

  bool IsAnyEventAvailable() const;
  bool ShouldShowWindow() const;
  static bool HasUnlocked();
  // The button shows, locked, for the last levels before the event unlocks.
  static bool CanShow();

  // Both save. A win is published as "weekend_level_complete".
  void CompleteLevel(int movesLeft) const;
  void FailLevel() const;

  bool Initialized = false;  // and the saved progress is this weekend's
  std::optional<Event> currentActiveEvent;
  // The weekend that is on; throws when there is none.
  static const Event& Current() { return Instance().currentActiveEvent.value(); }

 private:
  void OnCreate() override;
  bool CheckRequirement() const;
  void LoadStages();
  void UseStages(std::optional<EventLevels> leveling);
  void SyncProgress() const;

  int dueSet = 0;
  bool stagesFailed = false;
};

}  // namespace tilenook
